/*
 * Holds one image and paints it through drawCovering over the whole widget, smoothly scaled; a new
 * image schedules a repaint, and a null image paints nothing.
 */
#include "profile_detail/view/qt/covering_image_view.h"

#include <utility>

#include <QPainter>

#include "views/qt/draw_covering.h"

namespace zeruv {

CoveringImageView::CoveringImageView(QWidget* parent) : QWidget(parent) {}

void CoveringImageView::setImage(QImage image)
{
    image_ = std::move(image);
    update();
}

void CoveringImageView::paintEvent(QPaintEvent* /*event*/)
{
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The covering image is cut at the widget's edges rather than drawn past them.
    painter.setClipRect(rect());
    drawCovering(painter, image_, rect());
}

} // namespace zeruv
