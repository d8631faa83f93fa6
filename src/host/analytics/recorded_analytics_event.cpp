/*
 * Builds the JSON form of a recorded event.
 */
#include "host/analytics/recorded_analytics_event.h"

namespace zeruv {

nlohmann::ordered_json RecordedAnalyticsEvent::json() const
{
    nlohmann::ordered_json result = {{"type", typeName}, {"fields", fields}};
    // Left out rather than set to null, so an event sent with empty properties stays
    // distinguishable from one sent with none.
    if (properties) result["properties"] = *properties;
    return result;
}

} // namespace zeruv
