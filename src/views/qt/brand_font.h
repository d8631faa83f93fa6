#pragma once

#include <QFont>

#include "host/style/font_style.h"

namespace zeruv {

// The family that stands for the brand typeface: DejaVu Sans, from Debian's fonts-dejavu-core.
inline constexpr const char* brandFontFamily = "DejaVu Sans";

// The brand typeface at `style`'s size, in device-independent pixels. The family has a book and a
// bold face; lighter weights take the first and heavier ones the second, so that text is drawn
// the same wherever that package is installed, whatever other faces a machine has.
QFont brandFont(const FontStyle& style);

} // namespace zeruv
