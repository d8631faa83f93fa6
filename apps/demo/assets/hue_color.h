#pragma once

#include <QColor>

namespace zeruv::demo {

// The colour of `hue` degrees (any value; it wraps around the circle) at the given saturation,
// lightness and opacity, each from 0 to 1. The drawings pick all their colours this way, so that
// an asset's palette follows its hue.
QColor hueColor(double hue, double saturation, double lightness, double alpha = 1.0);

} // namespace zeruv::demo
