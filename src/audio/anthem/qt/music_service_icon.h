#pragma once

#include <QImage>

namespace zeruv {

// The music service's mark as the track details show it: a white note on a green disc, 16 by 16
// device-independent pixels, drawn for `devicePixelRatio`.
QImage musicServiceIcon(double devicePixelRatio = 2);

} // namespace zeruv
