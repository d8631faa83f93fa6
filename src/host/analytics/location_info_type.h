#pragma once

namespace zeruv {

// How a profile's location is shown on its card. Analytics report the raw value.
enum class LocationInfoType : int {
    hidden = 0,
    distance = 1,
    city = 2,
};

} // namespace zeruv
