#pragma once

#include <optional>

#include "host/domain/series.h"
#include "section_contract/check_section_visibility_action.h"
#include "section_contract/data/profile_detail_user.h"

namespace zeruv {

// The experiences section has something to show when there is a series with at least one episode.
class ExperiencesCheckSectionVisibilityAction final
    : public CheckSectionVisibilityAction<std::optional<ProfileDetailUser>> {
public:
    bool operator()(const std::optional<ProfileDetailUser>& user) const override
    {
        return user && isVisible(user->series);
    }

    // The same rule for the series a section shows.
    static bool isVisible(const std::optional<Series>& series) { return series && !series->episodes.empty(); }
};

} // namespace zeruv
