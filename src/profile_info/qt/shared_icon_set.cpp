/*
 * Draws the shared icon outlines as painter paths. Each helper builds one shape from fractions of
 * a box, outline picks the helper by icon number, and drawSharedIcon strokes and fills the chosen
 * path into a transparent image. Paths are in points, and the image's device pixel ratio maps them
 * to pixels.
 */
#include "profile_info/qt/shared_icon_set.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

// The outlines, in a box of the icon's size.
QPainterPath briefcase(const QRectF& box)
{
    QPainterPath path;
    // The body starts a quarter of the way down. Above it the handle is an open three-sided line,
    // 40% of the width and centred, and the seam sits 40% down the body. For example, with a box
    // from 1 to 19 the lid is at 1 + 18 × 0.25 = 5.5.
    const qreal lidTop = box.top() + box.height() * 0.25;
    path.addRoundedRect(QRectF(box.left(), lidTop, box.width(), box.bottom() - lidTop), 1.5, 1.5);
    const qreal handleWidth = box.width() * 0.4;
    const qreal handleLeft = box.center().x() - handleWidth / 2;
    path.moveTo(handleLeft, lidTop);
    path.lineTo(handleLeft, box.top());
    path.lineTo(handleLeft + handleWidth, box.top());
    path.lineTo(handleLeft + handleWidth, lidTop);
    const qreal seam = lidTop + (box.bottom() - lidTop) * 0.4;
    path.moveTo(box.left(), seam);
    path.lineTo(box.right(), seam);
    return path;
}

QPainterPath graduationCap(const QRectF& box)
{
    QPainterPath path;
    const qreal boardBottom = box.top() + box.height() * 0.55;
    path.moveTo(box.left(), box.top() + box.height() * 0.3);
    path.lineTo(box.center().x(), box.top());
    path.lineTo(box.right(), box.top() + box.height() * 0.3);
    path.lineTo(box.center().x(), boardBottom);
    path.closeSubpath();
    const qreal crownLeft = box.left() + box.width() * 0.22;
    const qreal crownRight = box.right() - box.width() * 0.22;
    const qreal crownTop = box.top() + box.height() * 0.42;
    path.moveTo(crownLeft, crownTop);
    path.lineTo(crownLeft, box.bottom() - box.height() * 0.1);
    // The control point lies 8% below the box, but the curve's lowest point is halfway between it
    // and the chord, at bottom − 0.01 × height, so the curve stays inside the box.
    path.quadTo(box.center().x(), box.bottom() + box.height() * 0.08, crownRight, box.bottom() - box.height() * 0.1);
    path.lineTo(crownRight, crownTop);
    const qreal tassel = box.right() - box.width() * 0.05;
    path.moveTo(tassel, box.top() + box.height() * 0.3);
    path.lineTo(tassel, box.top() + box.height() * 0.75);
    return path;
}

QPainterPath genderSymbol(const QRectF& box)
{
    QPainterPath path;
    // The ring is capped at 62% of the height so that the stem and the bar fit below it; an 18 by
    // 18 box gives a diameter of 11.16.
    const qreal diameter = std::min(box.width(), box.height() * 0.62);
    const QRectF ring(box.center().x() - diameter / 2, box.top(), diameter, diameter);
    path.addEllipse(ring);
    path.moveTo(box.center().x(), ring.bottom());
    path.lineTo(box.center().x(), box.bottom());
    const qreal barY = ring.bottom() + (box.bottom() - ring.bottom()) * 0.5;
    path.moveTo(box.center().x() - diameter * 0.3, barY);
    path.lineTo(box.center().x() + diameter * 0.3, barY);
    return path;
}

QPainterPath locationPin(const QRectF& box)
{
    QPainterPath path;
    const qreal radius = box.width() / 2;
    const QPointF centre(box.center().x(), box.top() + radius);
    path.moveTo(box.center().x(), box.bottom());
    path.cubicTo(box.left(), box.top() + box.height() * 0.6, box.left(), centre.y(), box.left(), centre.y());
    // The arc starts at the left (angle 180) and sweeps −180 degrees over the top to the right
    // side of the head.
    path.arcTo(QRectF(box.left(), box.top(), box.width(), box.width()), 180, -180);
    path.cubicTo(box.right(), centre.y(), box.right(), box.top() + box.height() * 0.6, box.center().x(), box.bottom());
    path.closeSubpath();
    // Under the path's default odd-even fill, this inner circle stays a hole in the filled pin.
    path.addEllipse(centre, radius * 0.35, radius * 0.35);
    return path;
}

std::optional<QPainterPath> outline(int iconNumber, const QRectF& box)
{
    switch (iconNumber) {
    case 53:
        return briefcase(box);
    case 54:
        return graduationCap(box);
    case 56:
        return genderSymbol(box);
    case 57:
        return locationPin(box);
    default:
        // Any other number has no drawing, and drawSharedIcon returns none before it allocates an
        // image.
        return std::nullopt;
    }
}

} // namespace

std::optional<QImage> drawSharedIcon(const InfoAttributeIcon& icon, qreal devicePixelRatio)
{
    // The stroke stays inside the icon's size.
    const qreal inset = icon.strokeWidth / 2;
    // For example, 20 by 20 points with stroke 2 gives the box (1, 1, 18, 18) and, at ratio 3, a
    // 60 by 60 pixel image; ceil keeps fractional sizes from losing a pixel.
    const QRectF box(inset, inset, icon.width - icon.strokeWidth, icon.height - icon.strokeWidth);
    const auto path = outline(icon.iconNumber, box);
    if (!path) return std::nullopt;

    QImage image(static_cast<int>(std::ceil(icon.width * devicePixelRatio)),
                 static_cast<int>(std::ceil(icon.height * devicePixelRatio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage's pixels are not initialised, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(toQColor(icon.strokeColor), icon.strokeWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(toQColor(icon.fillColor));
    painter.drawPath(*path);
    return image;
}

} // namespace zeruv
