#pragma once

#include <span>
#include <vector>

class QWidget;

namespace zeruv {

// Tab in the order a screen is read rather than the order its widgets were made or handed over
// in: a screen lists its parts (regions) in reading order, and the keyboard visits them in turn.
//
// The controls Tab reaches in `regions` (a region may be a control itself): within one region in
// its own tab order, region after region. Only controls that take the focus now count: shown,
// enabled, taking Tab, and not passing their focus on to another.
std::vector<QWidget*> tabStops(std::span<QWidget* const> regions);

// Moves the focus to the stop after (or before) the widget that has it, round past either end, and
// returns whether there was a stop to go to. The focus outside every region goes to the first stop
// (the last, going back).
bool focusNextStop(std::span<QWidget* const> regions, bool next);

} // namespace zeruv
