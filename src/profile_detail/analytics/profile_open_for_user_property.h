#pragma once

#include <optional>
#include <string>

#include "host/analytics/location_info_type.h"
#include "host/analytics/recommendation_blend.h"

namespace zeruv::Analytics {

// A recommended profile the viewer opened, as the host describes it.
struct ProfileOpenForUserProperty {
    std::string userId{};
    LocationInfoType locationInfoType = LocationInfoType::hidden;
    int instagramPhotoTotal = 0;
    int photoCount = 0;
    int loopCount = 0;
    int mediaCount = 0;
    // Empty when the profile has no Instagram account; the Instagram entries are then left out.
    std::string instagramName{};
    bool didZingCurrentUser = false;
    std::optional<std::string> teaser1Type{};
    std::optional<std::string> teaser1Value{};
    RecommendationBlend blend = RecommendationBlend::standard;
    std::optional<std::string> from{};

    bool operator==(const ProfileOpenForUserProperty&) const = default;
};

} // namespace zeruv::Analytics
