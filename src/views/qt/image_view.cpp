/*
 * Paints the stored image either letterboxed around the widget's centre or covering the whole
 * widget. Setting an image schedules a repaint, and a null image paints nothing.
 */
#include "views/qt/image_view.h"

#include <utility>

#include <QPainter>

#include "views/qt/draw_covering.h"

namespace zeruv {

ImageView::ImageView(ContentMode contentMode, QWidget* parent) : QWidget(parent), contentMode_(contentMode) {}

void ImageView::setImage(QImage image)
{
    image_ = std::move(image);
    update();
}

void ImageView::paintEvent(QPaintEvent* /*event*/)
{
    if (image_.isNull()) return;
    const QRectF area = rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (contentMode_) {
    case ContentMode::fit: {
        // Example: a 400×200 image in a 300×300 widget scales to 300×150 and is drawn from y=75,
        // leaving bands above and below unpainted.
        const QSizeF fitted = QSizeF(image_.size()).scaled(area.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(area.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), image_);
        break;
    }
    case ContentMode::cover:
        // Clipped so nothing drawCovering paints lands outside the widget.
        painter.setClipRect(area);
        drawCovering(painter, image_, area);
        break;
    }
}

} // namespace zeruv
