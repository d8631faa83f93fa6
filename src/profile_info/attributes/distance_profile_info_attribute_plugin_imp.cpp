/*
 * Builds the distance factory. One localizer feeds both the metric and the imperial strategy, and
 * the conversion action keeps the locale read here to pick one of the two strategies on each call.
 */
#include "profile_info/attributes/distance_profile_info_attribute_plugin_imp.h"

#include "profile_info/attributes/distance_profile_info_attribute_factory.h"
#include "profile_info/distance/imperial_distance_conversion_strategy.h"
#include "profile_info/distance/metric_distance_conversion_strategy.h"

namespace zeruv {

std::shared_ptr<ProfileInfoAttributeFactory> DistanceProfileInfoAttributePluginImp::build(
    const std::shared_ptr<DistanceProfileInfoAttributePluginComponent>& component)
{
    // Read once and shared by both strategies.
    const auto localizer = component->localizer();
    return std::make_shared<DistanceProfileInfoAttributeFactory>(
        ConvertDistanceAwayAction(component->locale(), std::make_unique<MetricDistanceConversionStrategy>(localizer),
                                  std::make_unique<ImperialDistanceConversionStrategy>(localizer)));
}

} // namespace zeruv
