#pragma once

#include <string>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "host/url.h"

namespace zeruv::testing {

// An album cover drawn by the test (four coloured quarters), saved as a PNG in a scratch folder
// that lives as long as this object.
class CoverImageFile {
public:
    CoverImageFile() : image(120, 120, QImage::Format_ARGB32)
    {
        QPainter painter(&image);
        painter.fillRect(0, 0, 60, 60, QColor(0xE9, 0x45, 0x6B));
        painter.fillRect(60, 0, 60, 60, QColor(0xF5, 0xA6, 0x23));
        painter.fillRect(0, 60, 60, 60, QColor(0x17, 0x86, 0xFF));
        painter.fillRect(60, 60, 60, 60, QColor(0x30, 0x37, 0x42));
        painter.end();
        image.save(directory.filePath(QStringLiteral("cover.png")), "PNG");
    }

    Url url() const { return *Url::parse("file://" + directory.filePath(QStringLiteral("cover.png")).toStdString()); }
    Url missingURL() const
    {
        return *Url::parse("file://" + directory.filePath(QStringLiteral("missing.png")).toStdString());
    }

    QTemporaryDir directory;
    QImage image;
};

} // namespace zeruv::testing
