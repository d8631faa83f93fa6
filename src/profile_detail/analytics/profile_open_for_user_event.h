/*
 * Marks the viewer opening a recommended profile. It keeps the base's two fields and JSON
 * unchanged and differs only in the type name below.
 */
#pragma once

#include <utility>

#include "profile_detail/analytics/recs_profile_event.h"

namespace zeruv::Analytics {

// The viewer opened a recommended profile.
struct ProfileOpenForUserEvent final : RecsProfileEvent {
    ProfileOpenForUserEvent(std::string recs, std::string profileClose)
        : RecsProfileEvent(std::move(recs), std::move(profileClose))
    {}

    std::string_view typeName() const override { return "ProfileDetail.ProfileOpenForUser"; }
};

} // namespace zeruv::Analytics
