#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/domain/photo.h"
#include "section_contract/profile_section_type.h"

namespace zeruv {

// What the screen's view renders.
struct ProfileDetailViewState {
    std::optional<std::string> firstName{};
    bool loadingShareLink = false; // a share link is being made: the share button waits
    std::optional<Photo> photo{};
    bool shareProfile = false;                         // the share button is offered
    std::vector<ProfileSectionType> visibleSections{}; // in display order

    bool operator==(const ProfileDetailViewState&) const = default;
};

} // namespace zeruv
