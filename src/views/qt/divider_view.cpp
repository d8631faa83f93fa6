/*
 * Paints a fixed-height line filled with color_, which setColor changes and repaints. bindColor
 * subscribes to a VOV colour token and passes each value to setColor through sinkOnMainQueue; the
 * handle it returns decides how long that lasts.
 */
#include "views/qt/divider_view.h"

#include <utility>

#include <QPainter>
#include <QPointer>

#include "views/qt/qt_color.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

DividerView::DividerView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov, QWidget* parent)
    : QWidget(parent), mainQueue_(std::move(mainQueue)), vov_(std::move(vov))
{
    setFixedHeight(thickness);
    // A fixed height with an expanding width lets a layout stretch the line across its row.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DividerView::setColor(const Color& color)
{
    color_ = color;
    update();
}

AnyCancellable DividerView::bindColor(VOVColorKey key)
{
    return sinkOnMainQueue(vov_->color(key), mainQueue_, QPointer<DividerView>(this),
                           [](DividerView& divider, const Color& color) { divider.setColor(color); });
}

void DividerView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), toQColor(color_));
}

} // namespace zeruv
