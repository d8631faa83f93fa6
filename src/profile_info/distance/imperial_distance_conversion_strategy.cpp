/*
 * Miles strategy: it counts in miles and uses the table's mile keys with their English texts. The
 * count text holds one whole-number placeholder.
 */
#include "profile_info/distance/imperial_distance_conversion_strategy.h"

#include <utility>

namespace zeruv {

ImperialDistanceConversionStrategy::ImperialDistanceConversionStrategy(std::shared_ptr<const Localizer> localizer)
    : LocalizedDistanceConversionStrategy(std::move(localizer), UnitLength::miles(),
                                          {"distance.lessThanAMileAway", "less than a mile away"},
                                          {"distance.milesAway", "%zd mile(s) away"})
{}

} // namespace zeruv
