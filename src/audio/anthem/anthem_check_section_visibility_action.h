#pragma once

#include "profile_detail/model/profile_detail_user.h"
#include "profile_detail/sections/check_section_visibility_action.h"

namespace zeruv {

// The anthem section does not decide from the profile: its context reports whether it has a song.
class AnthemCheckSectionVisibilityAction final : public CheckSectionVisibilityAction<ProfileDetailUser> {
public:
    bool operator()(const ProfileDetailUser& /*user*/) const override { return false; }
};

} // namespace zeruv
