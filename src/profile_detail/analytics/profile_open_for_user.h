#pragma once

#include <optional>
#include <string>

#include "host/analytics/recommendation_blend.h"

namespace zeruv::Analytics {

// The short form of a recommended profile's opening, without the profile's identity.
struct ProfileOpenForUser {
    int photoCount = 0;
    int loopCount = 0;
    bool didZingCurrentUser = false;
    RecommendationBlend blend = RecommendationBlend::standard;
    std::optional<std::string> from{};

    bool operator==(const ProfileOpenForUser&) const = default;
};

} // namespace zeruv::Analytics
