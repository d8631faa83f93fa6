#pragma once

#include "section_contract/check_section_visibility_action.h"
#include "section_contract/data/profile_detail_user.h"

namespace zeruv {

// The profile never hides the top-artists slot by itself; the slot's own loaded flag does.
class SpotifyCheckSectionVisibilityAction final : public CheckSectionVisibilityAction<ProfileDetailUser> {
public:
    bool operator()(const ProfileDetailUser& /*user*/) const override { return true; }
};

} // namespace zeruv
