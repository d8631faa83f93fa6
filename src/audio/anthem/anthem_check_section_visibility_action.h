#pragma once

#include "section_contract/check_section_visibility_action.h"
#include "section_contract/data/profile_detail_user.h"

namespace zeruv {

// The anthem section does not decide from the profile: its context reports whether it has a song.
class AnthemCheckSectionVisibilityAction final : public CheckSectionVisibilityAction<ProfileDetailUser> {
public:
    bool operator()(const ProfileDetailUser& /*user*/) const override { return false; }
};

} // namespace zeruv
