#pragma once

#include "profile_detail/analytics/instagram_property.h"
#include "profile_detail/analytics/profile_detail_spotify_property.h"
#include "profile_detail/analytics/profile_user.h"

namespace zeruv::Analytics {

// What the viewer had seen of a profile when they tapped an action, without naming it.
struct ActionTapped {
    InstagramProperty instagram{};
    ProfileDetailSpotifyProperty spotify{};
    ProfileUser user{};

    bool operator==(const ActionTapped&) const = default;
};

} // namespace zeruv::Analytics
