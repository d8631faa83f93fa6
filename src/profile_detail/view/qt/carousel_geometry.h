#pragma once

#include <optional>

#include "host/rect.h"

namespace zeruv {

// The photo carousel is as high as a portrait photo of 4:5 (width to height) as wide as the page.
double carouselHeight(double pageWidth);

// How the carousel grows while the page is pulled down past its top: moved by `translationY`
// points and scaled by `scale`, both around its centre.
struct CarouselStretch {
    double translationY = 0;
    double scale = 1;

    bool operator==(const CarouselStretch&) const = default;
};

// The carousel's stretch at the page's content offset `contentOffsetY` (negative while pulled)
// with its top inset `adjustedTopInset`: none at or below the top; pulled p - 1 points past it, up
// by p and grown by p over `carouselHeight`, so that the photos keep covering the pulled gap.
// Absent for a carousel without height, which keeps the stretch it has.
std::optional<CarouselStretch> carouselStretch(double contentOffsetY, double adjustedTopInset, double carouselHeight);

// `frame` as `stretch` shows it: scaled around its centre, then moved.
Rect stretchedFrame(const Rect& frame, const CarouselStretch& stretch);

} // namespace zeruv
