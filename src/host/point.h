#pragma once

namespace zeruv {

// A position in points, y growing downwards.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

} // namespace zeruv
