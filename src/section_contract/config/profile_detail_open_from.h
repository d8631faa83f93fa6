#pragma once

#include <optional>

#include "section_contract/config/raw_value.h"

namespace zeruv {

// Where the profile detail screen was opened from. Raw value 7 belonged to a retired entry point
// and is not reused, so stored or received values stay unambiguous.
enum class ProfileDetailOpenFrom : int {
    recs = 0,
    likesYou = 1,
    matches = 2,
    messages = 3,
    likeNotification = 4,
    explore = 5,
    profilePreview = 6,
    starlist = 8,
    mysteryFanGame = 9,
    deepLink = 10,
    sharedProfile = 11,
    other = 12,
};

template <>
std::optional<ProfileDetailOpenFrom> fromRawValue<ProfileDetailOpenFrom>(int rawValue);

} // namespace zeruv
