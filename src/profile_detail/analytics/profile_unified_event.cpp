/*
 * Serializes a tap as a one-entry JSON object whose single key is "event".
 */
#include "profile_detail/analytics/profile_unified_event.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace zeruv::Analytics {

ProfileUnifiedEvent::ProfileUnifiedEvent(std::string event) : event(std::move(event)) {}

nlohmann::ordered_json ProfileUnifiedEvent::json() const
{
    return {{"event", event}};
}

} // namespace zeruv::Analytics
