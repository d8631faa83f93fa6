/*
 * Reads both distance texts from one table through the shared localizer, passing each key with its
 * English text. The units-away text also gets the count as its only format argument.
 */
#include "profile_info/distance/localized_distance_conversion_strategy.h"

#include <utility>

namespace zeruv {

namespace {
// Every lookup goes to this table; subclasses supply only keys and English texts.
constexpr std::string_view table = "Localized";
} // namespace

LocalizedDistanceConversionStrategy::LocalizedDistanceConversionStrategy(std::shared_ptr<const Localizer> localizer,
                                                                         UnitLength unit, Text lessThanOneUnit,
                                                                         Text unitsAway)
    : localizer_(std::move(localizer)), unit_(unit), lessThanOneUnit_(lessThanOneUnit), unitsAway_(unitsAway)
{}

std::string LocalizedDistanceConversionStrategy::lessThanOneUnitText() const
{
    return localizer_->localizedText(table, lessThanOneUnit_.key, lessThanOneUnit_.english);
}

std::string LocalizedDistanceConversionStrategy::unitsAwayText(std::int64_t units) const
{
    // A one-element array, matching the single placeholder of the units-away text.
    const FormatArgument arguments[] = {units};
    return localizer_->localizedText(table, unitsAway_.key, unitsAway_.english, arguments);
}

} // namespace zeruv
