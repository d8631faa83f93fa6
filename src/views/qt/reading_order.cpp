/*
 * Collects the Tab stops of a screen's regions in reading order and moves the focus among them,
 * wrapping past either end. Each region adds itself, then its descendants in the order of the
 * window's focus chain.
 */
#include "views/qt/reading_order.h"

#include <algorithm>

#include <QApplication>
#include <QWidget>

namespace zeruv {

namespace {

// A widget counts only if Tab reaches it, it would be visible were its window shown, it is enabled
// and no proxy takes its focus.
bool takesTab(const QWidget& widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.isVisibleTo(widget.window()) &&
           widget.isEnabled() && widget.focusProxy() == nullptr;
}

void addStopsOf(QWidget& region, std::vector<QWidget*>& stops)
{
    if (takesTab(region)) stops.push_back(&region);
    // The window's focus chain holds every widget once, a region's in its own tab order.
    for (QWidget* widget = region.nextInFocusChain(); widget != &region; widget = widget->nextInFocusChain()) {
        if (region.isAncestorOf(widget) && takesTab(*widget)) stops.push_back(widget);
    }
}

} // namespace

std::vector<QWidget*> tabStops(std::span<QWidget* const> regions)
{
    std::vector<QWidget*> stops;
    for (QWidget* region : regions) {
        if (region != nullptr) addStopsOf(*region, stops);
    }
    return stops;
}

bool focusNextStop(std::span<QWidget* const> regions, bool next)
{
    const auto stops = tabStops(regions);
    if (stops.empty()) return false;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    // A focus outside every stop, or no focus at all, is not found, and the search starts from an
    // end.
    const auto current = std::ranges::find(stops, QApplication::focusWidget());
    std::ptrdiff_t index = 0;
    if (current == stops.end()) {
        index = next ? 0 : count - 1;
    } else {
        // Adding count before the remainder keeps the index non-negative: with 3 stops, going back
        // from index 0 gives (0 - 1 + 3) % 3 = 2.
        index = ((current - stops.begin()) + (next ? 1 : -1) + count) % count;
    }
    stops[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace zeruv
