#pragma once

#include <memory>

#include <QImage>
#include <QString>
#include <QWidget>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/color.h"
#include "host/domain/episode.h"
#include "host/image/image_service.h"
#include "host/url.h"

namespace zeruv {

// One episode of a series: below a gap that sets it off from what is above, its title on one
// line, and under it its picture across the card's width at a fixed height, scaled to cover that
// area and cut to it around its centre. The picture is fetched through the image service when the
// card is made and shows once it arrives, possibly on another thread; without one, or when it
// cannot be had (logged), a plain placeholder shows. The card is always as tall as the gap, its
// title line and its picture. Assistive tools read it as its title.
class EpisodeCardView final : public QWidget {
public:
    static constexpr int titleTop = 10;
    static constexpr int titleToPicture = 8;
    static constexpr int pictureHeight = 180;
    static constexpr double pictureCornerRadius = 8;

    EpisodeCardView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                    const Episode& episode, Color titleColor, QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    // Null until the picture arrives.
    const QImage& picture() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPicture(const Result<EncodedImage>& result, const Url& url);
    int titleHeight() const;

    const QString title_;
    const Color titleColor_;
    QImage picture_;
    AnyCancellable pictureLoad_;
};

} // namespace zeruv
