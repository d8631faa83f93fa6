#pragma once

namespace zeruv {

// An axis-aligned rectangle in points: its top-left corner and its size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
};

} // namespace zeruv
