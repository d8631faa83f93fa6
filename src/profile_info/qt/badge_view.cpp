/*
 * Draws a badge. configure() stores the configuration, sizes the widget to it, sets the tooltip
 * and accessible texts from the description, and requests a repaint. paintEvent() then hands the
 * painter to the image provider, and it draws nothing before the first configure().
 */
#include "profile_info/qt/badge_view.h"

#include <cmath>

#include <QPainter>

#include "views/qt/accessible_role.h"

namespace zeruv {

BadgeView::BadgeView(VorrelBadgeImageProvider imageProvider, QWidget* parent)
    : QWidget(parent), imageProvider_(imageProvider)
{
    setAccessibleRole(*this, QAccessible::Graphic);
}

void BadgeView::configure(const Configuration& configuration)
{
    // An equal configuration returns early, so there is no resize and no repaint.
    if (configuration_ == configuration) return;
    configuration_ = configuration;
    // Sizes round to the nearest pixel, so 20.5 becomes 21.
    setFixedSize(static_cast<int>(std::lround(configuration.size.width())),
                 static_cast<int>(std::lround(configuration.size.height())));
    // With no description, the tooltip and accessible texts are empty.
    const auto description = QString::fromStdString(configuration.description.value_or(""));
    setToolTip(description);
    // A picture's name is what it shows.
    setAccessibleName(description);
    setAccessibleDescription(description);
    update();
}

void BadgeView::paintEvent(QPaintEvent* /*event*/)
{
    if (!configuration_) return;
    QPainter painter(this);
    imageProvider_.draw(painter, rect(), configuration_->type, configuration_->hasOutline, configuration_->mainColor);
}

} // namespace zeruv
