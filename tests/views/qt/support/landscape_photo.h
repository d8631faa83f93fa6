#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zeruv::testing {

// A portrait photo for view tests: a sky from `top` to `bottom`, a sun, and two ranges of hills.
inline QImage landscape(QColor top, QColor bottom, QColor sun, QColor farHills, QColor nearHills)
{
    QImage image(400, 500, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 500);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(260, 230), 46, 46);
    QPainterPath far;
    far.moveTo(0, 330);
    far.cubicTo(90, 260, 180, 300, 240, 320);
    far.cubicTo(300, 340, 350, 280, 400, 300);
    far.lineTo(400, 500);
    far.lineTo(0, 500);
    painter.fillPath(far, farHills);
    QPainterPath near;
    near.moveTo(0, 420);
    near.cubicTo(120, 360, 220, 440, 400, 380);
    near.lineTo(400, 500);
    near.lineTo(0, 500);
    painter.fillPath(near, nearHills);
    return image;
}

// The two photos the screen's view tests show.
inline QImage sunsetPhoto()
{
    return landscape(QColor(0xFF, 0x9A, 0x62), QColor(0xE9, 0x45, 0x6B), QColor(0xFF, 0xE0, 0x8A),
                     QColor(0x8A, 0x3B, 0x5C), QColor(0x4A, 0x23, 0x3F));
}

inline QImage lakePhoto()
{
    return landscape(QColor(0x7E, 0xC8, 0xE3), QColor(0xD8, 0xF0, 0xF5), QColor(0xFF, 0xF6, 0xD5),
                     QColor(0x5E, 0x8C, 0x9A), QColor(0x2F, 0x5D, 0x62));
}

} // namespace zeruv::testing
