#pragma once

class QImage;
class QPainter;
class QRectF;

namespace zeruv {

// Draws `image` scaled to cover `area` entirely, cut to it around its centre.
void drawCovering(QPainter& painter, const QImage& image, const QRectF& area);

} // namespace zeruv
