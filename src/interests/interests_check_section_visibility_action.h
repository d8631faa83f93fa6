#pragma once

#include <optional>
#include <vector>

#include "host/domain/interest.h"
#include "section_contract/check_section_visibility_action.h"
#include "section_contract/data/profile_detail_user.h"

namespace zeruv {

// The interests section has something to show when there is at least one interest.
class InterestsCheckSectionVisibilityAction final
    : public CheckSectionVisibilityAction<std::optional<ProfileDetailUser>> {
public:
    bool operator()(const std::optional<ProfileDetailUser>& user) const override
    {
        return user && isVisible(user->interests);
    }

    // The same rule for the interests a section shows.
    static bool isVisible(const std::vector<Interest>& interests) { return !interests.empty(); }
};

} // namespace zeruv
