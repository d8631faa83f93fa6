/*
 * Classifies a single press as a tap or a drag and decides on release whether it turns the
 * carousel. moveTo settles the kind once the press leaves the slop and keeps a sliding window of
 * recent positions; followDistance feeds painting while the press lasts; release records the final
 * position, then judges a tap by where it began and a sideways drag by its leaving speed first and
 * its distance second.
 */
#include "views/qt/photo_carousel/photo_carousel_gesture.h"

#include <algorithm>
#include <cmath>

namespace zeruv {

namespace {

std::optional<PhotoCarouselDirection> tapDirection(double x, double width)
{
    // Example: on a 300-point carousel a tap before x=100 turns back, one past x=200 turns on, and
    // one in between turns nothing.
    if (x < width / 3) return PhotoCarouselDirection::backward;
    if (x > width * 2 / 3) return PhotoCarouselDirection::forward;
    return std::nullopt;
}

// A drag to the left brings in the photo on the right.
PhotoCarouselDirection directionAgainst(double movement)
{
    // A movement of exactly zero counts as backward.
    return movement < 0 ? PhotoCarouselDirection::forward : PhotoCarouselDirection::backward;
}

} // namespace

PhotoCarouselGesture::PhotoCarouselGesture(Point start, Time time, double width, double slop)
    : start_(start), width_(width), slop_(slop), recent_{{start.x, time}}
{}

void PhotoCarouselGesture::moveTo(Point point, Time time)
{
    // The kind is settled only once: after leaving tap it stays that kind of drag, whatever the
    // press does later.
    if (kind_ == Kind::tap && std::hypot(point.x - start_.x, point.y - start_.y) > slop_) {
        kind_ = std::abs(point.x - start_.x) > std::abs(point.y - start_.y) ? Kind::sidewaysDrag : Kind::upAndDownDrag;
    }
    recent_.push_back({point.x, time});
    // The newest sample is never older than the window, so at least one sample always remains for
    // followDistance and leavingSpeed.
    std::erase_if(recent_, [&](const Sample& sample) { return sample.time < time - flickWindow; });
}

double PhotoCarouselGesture::followDistance() const
{
    // Clamped to one page so the neighbour never slides past its place: on a 300-point carousel a
    // 420-point drag follows 300.
    return kind_ == Kind::sidewaysDrag ? std::clamp(recent_.back().x - start_.x, -width_, width_) : 0;
}

std::optional<PhotoCarouselDirection> PhotoCarouselGesture::release(Point point, Time time)
{
    // The release point is recorded as a last move, so a press that first leaves the slop on
    // release is still classified.
    moveTo(point, time);
    switch (kind_) {
    case Kind::tap:
        return tapDirection(start_.x, width_);
    case Kind::upAndDownDrag:
        return std::nullopt;
    case Kind::sidewaysDrag:
        break;
    }
    // Speed is checked before distance: a quick short flick turns the page even below a quarter of
    // the width.
    if (const double speed = leavingSpeed(); std::abs(speed) >= flickSpeed) return directionAgainst(speed);
    if (const double distance = followDistance(); std::abs(distance) >= width_ * swipeShareOfWidth) {
        return directionAgainst(distance);
    }
    return std::nullopt;
}

double PhotoCarouselGesture::leavingSpeed() const
{
    const auto& first = recent_.front();
    const auto& last = recent_.back();
    const auto elapsed = std::chrono::duration<double>(last.time - first.time).count();
    // One sample, or samples at the same time, give no speed. Example: 60 points over the last 0.1
    // s is 600 points per second, a flick.
    return elapsed > 0 ? (last.x - first.x) / elapsed : 0;
}

} // namespace zeruv
