/*
 * Turns a distance in miles into the viewer's text. The locale picks the metric or the imperial
 * strategy, and the miles are converted into that strategy's unit and rounded down. Anything under
 * one unit gets the less-than text, and counts too big for int64 are clamped and logged.
 */
#include "profile_info/distance/convert_distance_away_action.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "foundations/streams/log.h"
#include "host/localization/uses_metric_system.h"

namespace zeruv {

namespace {

// 2^63, the first whole number past the signed 64-bit range.
constexpr double beyondInt64 = 9223372036854775808.0;

std::int64_t countOf(double units, double distanceInMiles)
{
    // Casting a double at or past 2^63 to int64 is undefined, so larger values, infinity included,
    // clamp instead.
    if (units < beyondInt64) return static_cast<std::int64_t>(units);
    log(5, [] { return AnyLoggable{"Distance too large to count"}; },
        {{"distanceInMiles", std::to_string(distanceInMiles)}});
    return std::numeric_limits<std::int64_t>::max();
}

} // namespace

ConvertDistanceAwayAction::ConvertDistanceAwayAction(
    icu::Locale locale, std::unique_ptr<const DistanceConversionStrategy> metricConversion,
    std::unique_ptr<const DistanceConversionStrategy> imperialConversion)
    : locale_(std::move(locale)), metricConversion_(std::move(metricConversion)),
      imperialConversion_(std::move(imperialConversion))
{}

std::string ConvertDistanceAwayAction::operator()(double distanceInMiles) const
{
    const DistanceConversionStrategy& conversion =
        usesMetricSystem(locale_) ? *metricConversion_ : *imperialConversion_;
    // For example, 2.5 miles in a metric locale gives 2.5 × 1609.34 / 1000 = 4.02335, rounded down
    // to 4 kilometres. In an imperial locale the units match, so 2.5 rounds down to 2 miles.
    const double units = std::floor(UnitLength::miles().converted(distanceInMiles, conversion.unit()));
    // Written so that a distance that is not a number falls here too.
    if (!(units >= 1.0)) return conversion.lessThanOneUnitText();
    return conversion.unitsAwayText(countOf(units, distanceInMiles));
}

} // namespace zeruv
