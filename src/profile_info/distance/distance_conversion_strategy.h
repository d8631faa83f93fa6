#pragma once

#include <cstdint>
#include <string>

#include "profile_info/distance/unit_length.h"

namespace zeruv {

// How distances read in one system of units.
class DistanceConversionStrategy {
public:
    virtual ~DistanceConversionStrategy() = default;

    // The unit the strategy counts in.
    virtual UnitLength unit() const = 0;
    // The text for a distance under one unit.
    virtual std::string lessThanOneUnitText() const = 0;
    // The text for `units` whole units.
    virtual std::string unitsAwayText(std::int64_t units) const = 0;
};

} // namespace zeruv
