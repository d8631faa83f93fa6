/*
 * Draws the five action glyphs into a square box in one colour with a QPainter. The rewind arrow
 * and the pass cross are stroked, with pen widths scaled by the box's side. The star, heart and
 * bolt are paths on a unit square that are mapped onto the box and filled, with a thin
 * round-joined outline of the same colour. Each glyph sets its own pen and brush and leaves them
 * on the painter, without saving or restoring its state.
 */
#include "adapters/qt/gamepad/action_glyphs.h"

#include <cmath>
#include <numbers>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

namespace zeruv {

namespace {

// The glyphs are drawn on a unit square and scaled to their box.
QTransform unitToBox(const QRectF& box)
{
    // QTransform applies the later scale to a point before the translation, so the unit point (1,
    // 1) lands on the box's bottom-right corner.
    return QTransform::fromTranslate(box.left(), box.top()).scale(box.width(), box.height());
}

// Filled shapes get a thin outline of their own colour with round joins, which softens their
// corners.
void fillRounded(QPainter& painter, const QRectF& box, const QColor& color, const QPainterPath& unitPath,
                 double cornerSoftness)
{
    // The pen width is a share of the box's side: 0.08 on a 25.76-point box is about 2 points,
    // half of which spills outside the path.
    painter.setPen(QPen(color, cornerSoftness * box.width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawPath(unitToBox(box).map(unitPath));
}

QPointF onCircle(QPointF centre, double radius, double degrees)
{
    // Converts degrees to the radians that std::cos and std::sin take.
    const double radians = degrees * std::numbers::pi / 180;
    // Angles run anticlockwise on screen, where y grows downwards.
    return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

} // namespace

void drawRewindGlyph(QPainter& painter, const QRectF& box, const QColor& color)
{
    const double side = box.width();
    const QPointF centre = box.center() + QPointF(0.04 * side, 0.02 * side);
    // On a 25.76-point box the radius is about 9.3 points, around a centre nudged right and down.
    const double radius = 0.36 * side;
    // The open side faces up and to the left; the arrow ends there, heading anticlockwise.
    constexpr double startDegrees = 190;
    // The arc ends at 190 + 290 = 480 degrees, which is 120 degrees, up and to the left of the
    // centre.
    constexpr double sweepDegrees = 290;
    const double endDegrees = startDegrees + sweepDegrees;

    QPainterPath arc;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt measures arc angles from three o'clock, anticlockwise on screen, the same convention
    // onCircle uses.
    arc.arcMoveTo(circle, startDegrees);
    // The stroke stops 12 degrees short of endDegrees, where the arrowhead is placed, so the head
    // covers the last stretch of the arc.
    arc.arcTo(circle, startDegrees, sweepDegrees - 12);
    painter.setPen(QPen(color, 0.15 * side, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);

    // These are the radians of the full end angle, from which the head's directions are derived.
    const double radians = endDegrees * std::numbers::pi / 180;
    const QPointF end = onCircle(centre, radius, endDegrees);
    // Anticlockwise tangent and the outward normal, in screen coordinates.
    const QPointF along(-std::sin(radians), -std::cos(radians));
    const QPointF outward(std::cos(radians), -std::sin(radians));
    const double head = 0.28 * side;
    // The tip sits 0.55 of the head's length ahead of the arc's end and the two barbs 0.45 behind
    // it, each 0.6 of the head's length to either side. This keeps the arc's end point inside the
    // head.
    const QPolygonF arrowHead{end + along * head * 0.55, end - along * head * 0.45 + outward * head * 0.6,
                              end - along * head * 0.45 - outward * head * 0.6};
    // The thin round-joined outline slightly softens the head's three corners.
    painter.setPen(QPen(color, 0.05 * side, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawPolygon(arrowHead);
}

void drawPassGlyph(QPainter& painter, const QRectF& box, const QColor& color)
{
    const double side = box.width();
    const double inset = 0.16 * side;
    // The arms run corner to corner of a box inset by 16% on each side. The round caps reach only
    // 8% of the side beyond each end, so they stay inside the box.
    const QRectF cross = box.adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(color, 0.16 * side, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void drawZingGlyph(QPainter& painter, const QRectF& box, const QColor& color)
{
    constexpr int points = 5;
    // A star's points leave much of its box empty, so it reaches a little past it.
    constexpr double outerRadius = 0.56;
    constexpr double innerRadius = 0.23;
    // With an outer radius of 0.56, the top point reaches y = 0.54 − 0.56 = −0.02, just above the
    // box.
    const QPointF centre(0.5, 0.54);
    QPolygonF star;
    // The ten corners alternate between the outer and inner radius, 36 degrees apart, starting at
    // 90 degrees. Corner 0 is therefore the point straight up.
    for (int corner = 0; corner < 2 * points; ++corner) {
        const double radius = corner % 2 == 0 ? outerRadius : innerRadius;
        star << onCircle(centre, radius, 90 + corner * 180.0 / points);
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    fillRounded(painter, box, color, path, 0.08);
}

void drawLikeGlyph(QPainter& painter, const QRectF& box, const QColor& color)
{
    QPainterPath heart;
    // The path is traced from the top notch at (0.5, 0.22) down to the tip at (0.5, 0.94) and
    // back, in two halves mirrored about x = 0.5. Its control points reach just past the unit
    // square, from −0.02 to 1.02.
    heart.moveTo(0.5, 0.22);
    heart.cubicTo(0.58, 0.08, 0.72, 0.04, 0.82, 0.08);
    heart.cubicTo(0.98, 0.14, 1.02, 0.36, 0.94, 0.52);
    heart.cubicTo(0.84, 0.7, 0.62, 0.84, 0.5, 0.94);
    heart.cubicTo(0.38, 0.84, 0.16, 0.7, 0.06, 0.52);
    heart.cubicTo(-0.02, 0.36, 0.02, 0.14, 0.18, 0.08);
    heart.cubicTo(0.28, 0.04, 0.42, 0.08, 0.5, 0.22);
    heart.closeSubpath();
    fillRounded(painter, box, color, heart, 0.02);
}

void drawBoostGlyph(QPainter& painter, const QRectF& box, const QColor& color)
{
    QPainterPath bolt;
    // The bolt runs from its top at (0.6, 0.02) to a left notch and a right notch, then down to
    // its tip at (0.38, 0.98). The list repeats the first point to close the outline.
    bolt.addPolygon(
        QPolygonF{{0.6, 0.02}, {0.18, 0.56}, {0.46, 0.56}, {0.38, 0.98}, {0.82, 0.42}, {0.54, 0.42}, {0.6, 0.02}});
    bolt.closeSubpath();
    fillRounded(painter, box, color, bolt, 0.07);
}

} // namespace zeruv
