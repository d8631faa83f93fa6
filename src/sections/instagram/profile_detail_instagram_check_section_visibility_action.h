#pragma once

#include <optional>

#include "section_contract/check_section_visibility_action.h"
#include "section_contract/data/profile_detail_user.h"

namespace zeruv {

// The Instagram collection is shown for a user with at least one Instagram photo; nothing else
// about the user's Instagram account counts.
class ProfileDetailInstagramCheckSectionVisibilityAction final
    : public CheckSectionVisibilityAction<std::optional<ProfileDetailUser>> {
public:
    bool operator()(const std::optional<ProfileDetailUser>& user) const override
    {
        return user && user->instagramPhotos && !user->instagramPhotos->empty();
    }
};

} // namespace zeruv
