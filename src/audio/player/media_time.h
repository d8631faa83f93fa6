#pragma once

#include <cstdint>

namespace zeruv {

// A point or span on a media timeline, as a rational number of seconds (`value` / `timescale`),
// so that short periods such as 1/60 s stay exact. An indefinite time (a duration the player does
// not know yet) has no number of seconds.
struct MediaTime {
    std::int64_t value = 0;
    std::int32_t timescale = 1;
    bool indefinite = false;

    static MediaTime fromNanoseconds(std::int64_t nanoseconds) { return {nanoseconds, 1'000'000'000}; }
    static MediaTime indefiniteTime() { return {0, 1, true}; }

    // NaN when indefinite or when the timescale is not positive.
    double seconds() const;

    bool operator==(const MediaTime&) const = default;
};

} // namespace zeruv
