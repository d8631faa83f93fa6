#pragma once

class QColor;
class QPainter;
class QRectF;

namespace zeruv {

// The symbols of the action buttons, each drawn in `color` to fill the square `box`.
using ActionGlyph = void (*)(QPainter& painter, const QRectF& box, const QColor& color);

// An arrow curving back, anticlockwise.
void drawRewindGlyph(QPainter& painter, const QRectF& box, const QColor& color);
// A cross.
void drawPassGlyph(QPainter& painter, const QRectF& box, const QColor& color);
// A five-pointed star.
void drawZingGlyph(QPainter& painter, const QRectF& box, const QColor& color);
// A heart.
void drawLikeGlyph(QPainter& painter, const QRectF& box, const QColor& color);
// A lightning bolt.
void drawBoostGlyph(QPainter& painter, const QRectF& box, const QColor& color);

} // namespace zeruv
