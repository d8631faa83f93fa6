/*
 * Declares the two conversions between the host's Color and QColor.
 */
#pragma once

#include <QColor>

#include "host/color.h"

namespace zeruv {

QColor toQColor(const Color& color);
Color toColor(const QColor& color);

} // namespace zeruv
