#include "views/qt/photo_carousel/photo_carousel_nudge.h"

#include <cmath>
#include <numbers>

namespace zeruv {

// Computes the displacement from the time passed: it peaks at `reach` points halfway, at 150 ms,
// and is back at 0 by 300 ms.
double PhotoCarouselNudge::offset() const
{
    if (isOver()) return 0;
    const double progress = std::chrono::duration<double>(elapsed_) / std::chrono::duration<double>(duration);
    const double sign = direction_ == PhotoCarouselDirection::forward ? -1 : 1;
    return sign * reach * std::sin(std::numbers::pi * progress);
}

} // namespace zeruv
