#pragma once

#include <string>

#include "profile_detail/analytics/instagram_property.h"
#include "profile_detail/analytics/profile_detail_spotify_property.h"
#include "profile_detail/analytics/profile_user_property.h"

namespace zeruv::Analytics {

// A tap on one of the screen's actions and what the viewer had seen of the profile by then.
struct ActionTappedProperty {
    std::string section{};
    std::string action{};
    InstagramProperty instagram{};
    ProfileDetailSpotifyProperty spotify{};
    ProfileUserProperty user{};

    bool operator==(const ActionTappedProperty&) const = default;
};

} // namespace zeruv::Analytics
