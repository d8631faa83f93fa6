#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "host/point.h"
#include "views/qt/photo_carousel/photo_carousel_direction.h"

namespace zeruv {

// One press on a photo carousel, followed from the press to its release, in the carousel's points
// from its leading edge (its owner mirrors them right to left, so "left" here means "leading").
//
// The press is a tap while it stays within `slop` of where it started. Once it goes further it is
// a sideways drag, which the photos follow, when it went more sideways than up or down; otherwise
// it is an up-and-down drag, which belongs to the page around the carousel and turns nothing.
class PhotoCarouselGesture {
public:
    using Time = std::chrono::milliseconds;

    // A drag turns the page when released at least this share of the carousel's width from its
    // start, or when it leaves at `flickSpeed` or faster, in points per second.
    static constexpr double swipeShareOfWidth = 0.25;
    static constexpr double flickSpeed = 300;
    // The speed a drag leaves at is its movement over this last stretch of time.
    static constexpr Time flickWindow{100};

    // A press at `start` on a carousel `width` points wide.
    PhotoCarouselGesture(Point start, Time time, double width, double slop);

    void moveTo(Point point, Time time);
    // How far sideways the photos follow the press, a page's width at most: 0 unless it is a
    // sideways drag.
    double followDistance() const;
    // The way a release at `point` turns the carousel, if any: a tap on its left third turns back
    // and one on its right third on; a sideways drag turns away from the side it moved toward, the
    // photo beyond coming in behind the finger.
    std::optional<PhotoCarouselDirection> release(Point point, Time time);

private:
    enum class Kind { tap, sidewaysDrag, upAndDownDrag };

    struct Sample {
        double x = 0;
        Time time{0};
    };

    double leavingSpeed() const;

    const Point start_;
    const double width_;
    const double slop_;
    Kind kind_ = Kind::tap;
    // The positions within the last `flickWindow`, oldest first.
    std::vector<Sample> recent_;
};

} // namespace zeruv
