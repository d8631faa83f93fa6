/*
 * Draws one episode card: an elided title line above a rounded picture area, filled with a
 * placeholder colour until the episode's image has loaded and decoded, with delivery on the main
 * queue.
 */
#include "experiences/qt/episode_card_view.h"

#include <utility>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>

#include "foundations/streams/log.h"
#include "host/app_kit/vorrel.h"
#include "views/qt/accessible_role.h"
#include "views/qt/brand_font.h"
#include "views/qt/draw_covering.h"
#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

namespace {

QFont titleFont()
{
    // Brand font, size 15, regular weight; the title's line height comes from it.
    return brandFont({15, FontWeight::regular});
}

} // namespace

EpisodeCardView::EpisodeCardView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                                 const Episode& episode, Color titleColor, QWidget* parent)
    : QWidget(parent), title_(QString::fromStdString(episode.title.value_or(std::string()))), titleColor_(titleColor)
{
    // Set before any measuring, because titleHeight() and sizeHint() read this widget font.
    setFont(titleFont());
    setAccessibleRole(*this, QAccessible::StaticText);
    setAccessibleName(title_);
    // Without an image URL, no load starts and the placeholder fill stays.
    if (!episode.imageUrl) return;
    // The card is held through a QPointer, which becomes null once the card is destroyed.
    pictureLoad_ =
        sinkOnMainQueue(imageService->image(*episode.imageUrl), std::move(mainQueue), QPointer<EpisodeCardView>(this),
                        [url = *episode.imageUrl](EpisodeCardView& card, const Result<EncodedImage>& result) {
                            card.showPicture(result, url);
                        });
}

QSize EpisodeCardView::sizeHint() const
{
    // The width is four thirds of the picture height; the height stacks the title offset, one
    // title line, the gap and the picture.
    return {pictureHeight * 4 / 3, titleTop + titleHeight() + titleToPicture + pictureHeight};
}

void EpisodeCardView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRect titleArea(0, titleTop, width(), titleHeight());
    painter.setPen(toQColor(titleColor_));
    // A painter takes "leading" as "left": right to left, the title sits on the right.
    painter.drawText(titleArea,
                     static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter)),
                     fontMetrics().elidedText(title_, Qt::ElideRight, titleArea.width()));

    // QRect::bottom() is top plus height minus one, hence the +1 before the gap.
    const QRectF pictureArea(0, titleArea.bottom() + 1 + titleToPicture, width(), pictureHeight);
    QPainterPath outline;
    outline.addRoundedRect(pictureArea, pictureCornerRadius, pictureCornerRadius);
    // Clipping to the rounded outline rounds the corners of both the placeholder and the picture.
    painter.setClipPath(outline);
    if (picture_.isNull()) {
        painter.fillRect(pictureArea, toQColor(Vorrel::borderLightGray()));
    } else {
        drawCovering(painter, picture_, pictureArea);
    }
}

void EpisodeCardView::showPicture(const Result<EncodedImage>& result, const Url& url)
{
    // A failed load is logged and leaves the placeholder in place.
    if (!result) {
        log(5, [] { return AnyLoggable{"Episode picture could not be loaded"}; },
            {{"url", url.text()}, {"error", result.error().description()}});
        return;
    }
    // QImage::fromData detects the format from the bytes; the byte count is narrowed to int.
    auto image = QImage::fromData(reinterpret_cast<const uchar*>(result->data()), static_cast<int>(result->size()));
    // Bytes that do not decode are logged and also keep the placeholder.
    if (image.isNull()) {
        log(5, [] { return AnyLoggable{"Episode picture could not be decoded"}; }, {{"url", url.text()}});
        return;
    }
    picture_ = std::move(image);
    // Schedules a repaint so the picture replaces the placeholder.
    update();
}

int EpisodeCardView::titleHeight() const
{
    // Follows the widget font set in the constructor, so the title area is one line high.
    return fontMetrics().height();
}

} // namespace zeruv
