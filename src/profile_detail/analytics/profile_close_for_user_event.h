/*
 * An analytics event for leaving a recommended profile. Both strings go to the recs profile base,
 * and its type name is fixed.
 */
#pragma once

#include <utility>

#include "profile_detail/analytics/recs_profile_event.h"

namespace zeruv::Analytics {

// The viewer left a recommended profile.
struct ProfileCloseForUserEvent final : RecsProfileEvent {
    ProfileCloseForUserEvent(std::string recs, std::string profileClose)
        : RecsProfileEvent(std::move(recs), std::move(profileClose))
    {}

    std::string_view typeName() const override { return "ProfileDetail.ProfileCloseForUser"; }
};

} // namespace zeruv::Analytics
