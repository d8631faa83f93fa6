/*
 * Builds the share event's JSON from the analytics key catalogue, with profile placed before
 * share.
 */
#include "sections/share/profile_share_event.h"

#include <string>

#include <nlohmann/json.hpp>

#include "host/analytics/analytics_key.h"

namespace zeruv::Analytics {

nlohmann::ordered_json ProfileShareEvent::json() const
{
    return {{"profile", std::string(AnalyticsKey::profile)}, {"share", std::string(AnalyticsKey::share)}};
}

} // namespace zeruv::Analytics
