/*
 * Draws badge shapes directly with a painter. A star path helper makes both the verified rosette
 * and the staff star, and a tick helper makes the verified check. draw saves and restores the
 * painter so that its pen, brush and antialiasing do not leak to the caller.
 */
#include "profile_info/qt/vorrel_badge_image_provider.h"

#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>

#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

// A star or rosette of `points` tips around `centre`, alternating between the two radii.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points)
{
    QPainterPath path;
    // A star of `points` tips needs 2 × points corners, each pi/points apart, starting straight up
    // at −pi/2; 5 tips give 10 corners 36 degrees apart, with the tips at even indices.
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF corner(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        i == 0 ? path.moveTo(corner) : path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

QPainterPath tick(const QRectF& box)
{
    QPainterPath path;
    path.moveTo(box.left() + box.width() * 0.3, box.top() + box.height() * 0.52);
    path.lineTo(box.left() + box.width() * 0.45, box.top() + box.height() * 0.66);
    path.lineTo(box.left() + box.width() * 0.72, box.top() + box.height() * 0.38);
    return path;
}

} // namespace

void VorrelBadgeImageProvider::draw(QPainter& painter, const QRectF& box, UserBadgeType type, bool hasOutline,
                                    const Color& mainColor) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = box.center();
    const qreal radius = std::min(box.width(), box.height()) / 2;
    // The ring is 12% of the radius. A 20 by 20 box gives radius 10, ring 1.2 and body 8.8, and
    // the white mark pen is then 0.16 × 8.8 ≈ 1.41 wide.
    const qreal outline = hasOutline ? radius * 0.12 : 0;
    const qreal body = radius - outline;
    if (hasOutline) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, radius, radius);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(mainColor));
    QPen mark(Qt::white, body * 0.16);
    mark.setCapStyle(Qt::RoundCap);
    mark.setJoinStyle(Qt::RoundJoin);
    switch (type) {
    case UserBadgeType::verified:
        // Twelve tips with the inner radius at 85% make a scalloped disc; the tick is then
        // stroked, not filled, inside the body's square.
        painter.drawPath(starPath(centre, body, body * 0.85, 12));
        painter.setPen(mark);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick(QRectF(centre.x() - body, centre.y() - body, body * 2, body * 2)));
        break;
    case UserBadgeType::staff:
        painter.drawEllipse(centre, body, body);
        // The pen is still off, so switching the brush fills the star white on the disc.
        painter.setBrush(Qt::white);
        painter.drawPath(starPath(centre, body * 0.6, body * 0.26, 5));
        break;
    }
    painter.restore();
}

} // namespace zeruv
