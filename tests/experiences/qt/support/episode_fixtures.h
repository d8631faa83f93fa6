/*
 * Provides the data and services the Qt experience tests build screens from: a series of numbered
 * episodes, an English localizer and a small picture encoded as PNG. series builds each episode's
 * picture URL from its number, so a test can tell from a URL which episode it belongs to.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "host/domain/series.h"
#include "host/image/image_service.h"
#include "host/localization/default_translation_bundle.h"
#include "host/localization/localizer.h"
#include "views/qt/support/encoded_png.h"

namespace zeruv::testing {

inline Url episodePictureURL(int number)
{
    // The same number always gives the same URL, and the path ends in the number, for example
    // 5.png for episode 5.
    return *Url::parse("https://images.example/episodes/" + std::to_string(number) + ".png");
}

// `count` episodes numbered from `firstNumber`, each titled and with a picture.
inline Series series(std::size_t count, std::optional<std::string> title = "Into the Woods", int firstNumber = 4)
{
    Series series{.title = std::move(title)};
    for (std::size_t index = 0; index < count; ++index) {
        // With a count of 3 and the default first number 4, the episodes are 4, 5 and 6, titled
        // "Chapter 4" to "Chapter 6".
        const int number = firstNumber + static_cast<int>(index);
        series.episodes.push_back(
            {.number = number, .title = "Chapter " + std::to_string(number), .imageUrl = episodePictureURL(number)});
    }
    return series;
}

inline std::shared_ptr<const Localizer> englishLocalizer()
{
    return std::make_shared<Localizer>(std::make_shared<DefaultTranslationBundle>(), icu::Locale("en_US"));
}

// A landscape drawn by the test: sky over a hill, encoded as a PNG.
inline EncodedImage episodePicture()
{
    QImage image(160, 120, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 160, 120, QColor(0x8E, 0xC5, 0xFC));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3C, 0x8D, 0x4F));
    // The centre lies below the 120-pixel bottom edge, so only the top of the ellipse shows, as a
    // hill.
    painter.drawEllipse(QPointF(80, 150), 120, 70);
    painter.setBrush(QColor(0xF5, 0xC2, 0x42));
    painter.drawEllipse(QPointF(125, 30), 14, 14);
    painter.end();
    return encodedPng(image);
}

} // namespace zeruv::testing
