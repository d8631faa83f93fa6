/*
 * Builds the own-profile view event and writes its two strings as ordered JSON, with "profile"
 * before "view".
 */
#include "profile_detail/analytics/profile_view_event.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace zeruv::Analytics {

ProfileViewEvent::ProfileViewEvent(std::string profile, std::string view)
    : profile(std::move(profile)), view(std::move(view))
{}

nlohmann::ordered_json ProfileViewEvent::json() const
{
    return {{"profile", profile}, {"view", view}};
}

} // namespace zeruv::Analytics
