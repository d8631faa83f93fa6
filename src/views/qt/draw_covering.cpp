/*
 * Scales the image's size to cover the area and draws it centred there.
 */
#include "views/qt/draw_covering.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace zeruv {

void drawCovering(QPainter& painter, const QImage& image, const QRectF& area)
{
    // A 400×200 image in a 100×100 area covers 200×100, drawn from 50 left of the area's left
    // edge.
    const QSizeF covering = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    painter.drawImage(QRectF(area.center() - QPointF(covering.width() / 2, covering.height() / 2), covering), image);
}

} // namespace zeruv
