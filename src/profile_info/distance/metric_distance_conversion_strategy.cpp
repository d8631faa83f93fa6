/*
 * Kilometre strategy: it counts in kilometres and uses the table's kilometre keys with their
 * English texts. The count text holds one whole-number placeholder.
 */
#include "profile_info/distance/metric_distance_conversion_strategy.h"

#include <utility>

namespace zeruv {

MetricDistanceConversionStrategy::MetricDistanceConversionStrategy(std::shared_ptr<const Localizer> localizer)
    : LocalizedDistanceConversionStrategy(std::move(localizer), UnitLength::kilometers(),
                                          {"distance.lessThanAKilometerAway", "less than a kilometer away"},
                                          {"distance.kilometersAway", "%zd kilometer(s) away"})
{}

} // namespace zeruv
