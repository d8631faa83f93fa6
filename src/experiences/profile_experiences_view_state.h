#pragma once

#include <optional>

#include "host/domain/app_theme.h"
#include "host/domain/series.h"

namespace zeruv {

// What the experiences section shows: a series, in the theme's experiences colours (none: the
// application's own).
struct ProfileExperiencesViewState {
    std::optional<Series> series{};
    std::optional<AppTheme::Experiences> theme{};

    bool operator==(const ProfileExperiencesViewState&) const = default;
};

} // namespace zeruv
