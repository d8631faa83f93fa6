#pragma once

#include <optional>
#include <vector>

#include "host/domain/app_theme.h"
#include "host/domain/interest.h"

namespace zeruv {

// What the interests section shows.
struct ProfileInterestsViewState {
    // The pill grid takes its fonts and colours from design tokens.
    bool isDeprecatedDesignSystemCoverageEnabled = false;
    // The viewer's own interests, empty when none are stored.
    std::vector<Interest> currentUserInterests{};
    // The interests to show.
    std::vector<Interest> interests{};
    // Whether the viewer's shared interests stand out: not on the viewer's own profile.
    bool highlightCommonPassion = false;
    std::optional<AppTheme> appTheme{};

    bool operator==(const ProfileInterestsViewState&) const = default;
};

} // namespace zeruv
