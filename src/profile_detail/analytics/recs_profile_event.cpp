/*
 * Holds the two strings shared by recommended-profile events and writes them as ordered JSON,
 * "recs" before "profileClose", for every subclass.
 */
#include "profile_detail/analytics/recs_profile_event.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace zeruv::Analytics {

RecsProfileEvent::RecsProfileEvent(std::string recs, std::string profileClose)
    : recs(std::move(recs)), profileClose(std::move(profileClose))
{}

nlohmann::ordered_json RecsProfileEvent::json() const
{
    return {{"recs", recs}, {"profileClose", profileClose}};
}

} // namespace zeruv::Analytics
