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

// The viewer's text size as a factor of the sizes the styles give, 1 unless the host sets it, as
// a device's text-size setting applies to every application's text. Set it on the main thread
// before views are made; views made before keep their sizes.
void setTextScale(double scale);
double textScale();
// `size` device-independent pixels at the viewer's text size, at least 1.
int scaledPixelSize(double size);

} // namespace zeruv
