#pragma once

#include <memory>
#include <string>

#include <unicode/locid.h>

#include "profile_info/distance/distance_conversion_strategy.h"

namespace zeruv {

// A distance in miles as the line the viewer reads: in kilometres when the viewer's locale uses
// the metric system, otherwise in miles, counted in whole units rounded down; under one unit (and
// for zero, negative or unknown distances) the less-than text.
class ConvertDistanceAwayAction {
public:
    ConvertDistanceAwayAction(icu::Locale locale, std::unique_ptr<const DistanceConversionStrategy> metricConversion,
                              std::unique_ptr<const DistanceConversionStrategy> imperialConversion);

    std::string operator()(double distanceInMiles) const;

private:
    // Not const, so that the action can move into the factory that owns it.
    icu::Locale locale_;
    std::unique_ptr<const DistanceConversionStrategy> metricConversion_;
    std::unique_ptr<const DistanceConversionStrategy> imperialConversion_;
};

} // namespace zeruv
