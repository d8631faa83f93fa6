/*
 * Holds the identity fields of one user; all but the badge colour may be absent, and two records
 * are equal only when every field is.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "host/color.h"
#include "host/domain/match_attribution.h"
#include "host/domain/user_badge_type.h"
#include "host/instant.h"

namespace zeruv {

// What the identity section shows of a user.
struct ProfileDetailUserInfo {
    std::optional<std::string> firstName{};
    std::optional<Instant> birthDate{};
    std::optional<MatchAttribution> matchAttribution{};
    std::optional<std::string> job{};
    std::optional<std::string> school{};
    std::optional<double> distanceInMiles{};
    std::optional<UserBadgeType> badgeType{};
    // Not optional, unlike every other field, so a record always carries a colour.
    Color badgeColor;
    std::optional<std::string> badgeDescription{};

    bool operator==(const ProfileDetailUserInfo&) const = default;
};

} // namespace zeruv
