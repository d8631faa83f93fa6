/*
 * Reports to the experiences listener whether the section has content, judging the view states it
 * receives by the same rule the visibility check applies to a profile's series.
 */
#pragma once

#include "experiences/experiences_check_section_visibility_action.h"
#include "experiences/profile_experiences_listener.h"
#include "experiences/profile_experiences_presentable.h"
#include "experiences/profile_experiences_receiver.h"
#include "experiences/profile_experiences_view_state.h"
#include "section_contract/kit/section_context.h"

namespace zeruv {

// The experiences section has content while it has a series with episodes to show.
class ProfileExperiencesContextImp final
    : public ContentReportingContext<ProfileSectionType::experiences, ProfileExperiencesPresentable,
                                     ProfileExperiencesListener, ProfileExperiencesViewState>,
      public ProfileExperiencesReceiver {
public:
    using ContentReportingContext::ContentReportingContext;

protected:
    // A state with no series, or with a series of no episodes, counts as no content; the theme
    // colours never affect the answer.
    [[nodiscard]] bool hasContent(const ProfileExperiencesViewState& state) const override
    {
        return ExperiencesCheckSectionVisibilityAction::isVisible(state.series);
    }
};

} // namespace zeruv
