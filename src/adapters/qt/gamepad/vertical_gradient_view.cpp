/*
 * Repaints only when the stops really change. With no stops it skips painting altogether; with
 * stops, the gradient spans the widget's current height.
 */
#include "adapters/qt/gamepad/vertical_gradient_view.h"

#include <utility>

#include <QLinearGradient>
#include <QPainter>

namespace zeruv {

VerticalGradientView::VerticalGradientView(QWidget* parent) : QWidget(parent) {}

void VerticalGradientView::setStops(QGradientStops stops)
{
    if (stops == stops_) return;
    stops_ = std::move(stops);
    update();
}

void VerticalGradientView::paintEvent(QPaintEvent* /*event*/)
{
    if (stops_.isEmpty()) return;
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setStops(stops_);
    QPainter(this).fillRect(rect(), gradient);
}

} // namespace zeruv
