#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/color.h"
#include "host/domain/user_badge_type.h"
#include "host/image_handle.h"
#include "profile_info/attributes/profile_info_attribute.h"

namespace zeruv {

// What the identity section shows: the top row (name, age, badge) and the attribute lines under it.
struct ProfileInfoViewState {
    std::string name{};
    std::optional<std::string> ageString{};
    std::optional<ImageHandle> matchAttributionIcon{};
    std::vector<ProfileInfoAttribute> attributes{}; // in display order
    std::optional<UserBadgeType> badgeType{};       // shown after the age
    Color badgeColor = Color::white();
    std::optional<std::string> badgeDescription{};

    bool operator==(const ProfileInfoViewState&) const = default;
};

} // namespace zeruv
