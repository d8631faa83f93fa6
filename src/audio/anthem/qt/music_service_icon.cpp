/*
 * Draws the service's mark into a new transparent image: a green disc, then a white eighth note
 * over it, all placed in 16-unit device-independent coordinates.
 */
#include "audio/anthem/qt/music_service_icon.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "views/qt/qt_color.h"

namespace zeruv {

QImage musicServiceIcon(double devicePixelRatio)
{
    constexpr double side = 16;
    // Rounded up so the whole square fits, e.g. ratio 1.3 gives ceil(20.8) = 21 pixels.
    const int pixels = static_cast<int>(std::ceil(side * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter below works in 16-unit coordinates whatever the pixel count.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(Color::fromRgb(0x30D667)));
    painter.drawEllipse(QRectF(0, 0, side, side));

    // An eighth note: a tilted head, a stem and a flag.
    painter.setBrush(Qt::white);
    // save and restore keep the translate and rotate to the head, so the stem and flag are drawn
    // untilted.
    painter.save();
    painter.translate(6.6, 10.8);
    painter.rotate(-20);
    painter.drawEllipse(QRectF(-2.2, -1.6, 4.4, 3.2));
    painter.restore();
    painter.drawRect(QRectF(7.9, 3.6, 1.2, 7.2));
    QPainterPath flag;
    flag.moveTo(9.1, 3.6);
    flag.cubicTo(10.6, 4.6, 11.8, 5.6, 11.2, 7.6);
    flag.cubicTo(10.8, 6.4, 10.1, 5.9, 9.1, 5.7);
    flag.closeSubpath();
    painter.drawPath(flag);
    return image;
}

} // namespace zeruv
