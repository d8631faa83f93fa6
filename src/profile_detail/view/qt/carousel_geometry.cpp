/*
 * Pure geometry for the photo carousel: its height from the page width, and its stretch and
 * stretched frame while the page is pulled past its top.
 */
#include "profile_detail/view/qt/carousel_geometry.h"

namespace zeruv {

double carouselHeight(double pageWidth)
{
    // A page 400 points wide gives a carousel 500 high.
    return pageWidth * 5 / 4;
}

std::optional<CarouselStretch> carouselStretch(double contentOffsetY, double adjustedTopInset, double carouselHeight)
{
    if (contentOffsetY >= -adjustedTopInset) return CarouselStretch{};
    if (carouselHeight == 0) return std::nullopt;
    // Example: with inset 20 and offset -60, pull = 41, so the carousel moves up 41 and, at height
    // 500, scales by 1.082.
    const double pull = -(contentOffsetY + adjustedTopInset) + 1;
    return CarouselStretch{.translationY = -pull, .scale = 1 + pull / carouselHeight};
}

Rect stretchedFrame(const Rect& frame, const CarouselStretch& stretch)
{
    const double width = frame.width * stretch.scale;
    const double height = frame.height * stretch.scale;
    const double centreX = frame.x + frame.width / 2;
    const double centreY = frame.y + frame.height / 2 + stretch.translationY;
    return {.x = centreX - width / 2, .y = centreY - height / 2, .width = width, .height = height};
}

} // namespace zeruv
