#pragma once

#include <chrono>

#include "views/qt/photo_carousel/photo_carousel_direction.h"

namespace zeruv {

// A short bounce of a carousel's photos the way they would go to turn toward `direction` (forward
// moves them toward the leading edge, uncovering the trailing one) and back: it tells the user that
// there is no photo that way. Distances run from the leading edge: "right" is the left, right to
// left.
class PhotoCarouselNudge {
public:
    static constexpr std::chrono::nanoseconds duration = std::chrono::milliseconds(300);
    // How far the photos go, in points.
    static constexpr double reach = 12;

    explicit PhotoCarouselNudge(PhotoCarouselDirection direction) : direction_(direction) {}

    void advance(std::chrono::nanoseconds time) { elapsed_ += time; }
    bool isOver() const { return elapsed_ >= duration; }
    // How far right of their place the photos are now, in points: out and back along half a sine
    // wave, and 0 once the nudge is over.
    double offset() const;

private:
    PhotoCarouselDirection direction_;
    std::chrono::nanoseconds elapsed_{0};
};

} // namespace zeruv
