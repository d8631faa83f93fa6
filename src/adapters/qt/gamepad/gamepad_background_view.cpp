/*
 * Keeps the three inputs of the row's backdrop and repaints only when one of them really changes,
 * since each setter compares before storing. paintEvent lays them down from the back: the
 * gradient, then the band that foot() gives, then, docked, a one-pixel line in the border colour
 * over the band's top row.
 */
#include "adapters/qt/gamepad/gamepad_background_view.h"

#include <utility>

#include <QLinearGradient>
#include <QPainter>

#include "host/app_kit/vorrel.h"
#include "views/qt/qt_color.h"

namespace zeruv {

GamepadBackgroundView::GamepadBackgroundView(QWidget* parent) : QWidget(parent) {}

void GamepadBackgroundView::setStops(QGradientStops stops)
{
    if (stops == stops_) return;
    stops_ = std::move(stops);
    update();
}

void GamepadBackgroundView::setFootColor(const Color& color)
{
    if (color == footColor_) return;
    footColor_ = color;
    update();
}

void GamepadBackgroundView::setDocked(bool docked)
{
    if (docked == isDocked_) return;
    isDocked_ = docked;
    update();
}

QRect GamepadBackgroundView::foot() const
{
    // Integer halving gives the odd pixel to the foot. For a height of 89 the band starts at 44
    // and is 45 tall.
    const int top = height() / 2;
    return {0, top, width(), height() - top};
}

void GamepadBackgroundView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!stops_.isEmpty()) {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setStops(stops_);
        painter.fillRect(rect(), gradient);
    }
    const QRect band = foot();
    painter.fillRect(band, toQColor(footColor_));
    if (isDocked_)
        painter.fillRect(QRect(band.left(), band.top(), band.width(), 1), toQColor(Vorrel::borderLightGray()));
}

} // namespace zeruv
