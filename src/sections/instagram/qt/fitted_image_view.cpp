/*
 * Paints the stored image fitted and centred in the widget; setImage swaps the image and schedules
 * a repaint.
 */
#include "sections/instagram/qt/fitted_image_view.h"

#include <utility>

#include <QPainter>

namespace zeruv {

FittedImageView::FittedImageView(QWidget* parent) : QWidget(parent) {}

void FittedImageView::setImage(QImage image)
{
    image_ = std::move(image);
    update();
}

void FittedImageView::paintEvent(QPaintEvent* /*event*/)
{
    if (image_.isNull()) return;
    const QRectF area = rect();
    // For a 400 by 200 image in a 300 by 300 widget, fitted is 300 by 150, so the target starts at
    // (0, 75).
    const QSizeF fitted = QSizeF(image_.size()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
}

} // namespace zeruv
