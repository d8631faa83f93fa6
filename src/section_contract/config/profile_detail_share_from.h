#pragma once

#include <optional>

#include "section_contract/config/raw_value.h"

namespace zeruv {

// Where a share of the shown profile started.
enum class ProfileDetailShareFrom : int {
    recs = 0,
    matches = 1,
    messages = 2,
    likesYou = 3,
    topPicks = 4,
    explore = 5,
    profilePreview = 6,
    deepLink = 7,
    other = 8,
};

template <>
std::optional<ProfileDetailShareFrom> fromRawValue<ProfileDetailShareFrom>(int rawValue);

} // namespace zeruv
