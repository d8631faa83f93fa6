/*
 * Gives assistive tools a widget's children in reading order: first the children that the order
 * function names, then the rest in the order of the widget's own children list. Each query
 * rebuilds the list, so the count, the lookup by index and the index of a child agree with one
 * another as widgets come and go.
 */
#include "views/qt/reading_order_accessible.h"

#include <algorithm>
#include <utility>

#include <QWidget>

namespace zeruv {

ReadingOrderAccessible::ReadingOrderAccessible(QWidget& widget, QAccessible::Role role, Order order)
    : QAccessibleWidget(&widget, role), order_(std::move(order))
{}

int ReadingOrderAccessible::childCount() const
{
    return static_cast<int>(children().size());
}

QAccessibleInterface* ReadingOrderAccessible::child(int index) const
{
    const auto all = children();
    if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(all[static_cast<std::size_t>(index)]);
}

int ReadingOrderAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) return -1;
    const auto all = children();
    const auto found = std::ranges::find(all, child->object());
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// Windows among the children are no part of the widget, as Qt's own interfaces have it.
std::vector<QWidget*> ReadingOrderAccessible::children() const
{
    QWidget* const self = widget();
    std::vector<QWidget*> ordered;
    const auto add = [&](QWidget* child) {
        // A child named twice, or named and then met again among all the children, appears only
        // once.
        if (child != nullptr && !child->isWindow() && std::ranges::find(ordered, child) == ordered.end())
            ordered.push_back(child);
    };
    for (QWidget* part : order_()) {
        while (part != nullptr && part->parentWidget() != self) part = part->parentWidget();
        add(part);
    }
    for (QObject* child : self->children()) add(qobject_cast<QWidget*>(child));
    return ordered;
}

} // namespace zeruv
