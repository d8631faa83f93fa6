/*
 * Tells the section's listener whether the interests section has content, deciding from each view
 * state the base class receives. The base class, fixed to the interests section type, carries the
 * presentable, listener and state handling.
 */
#pragma once

#include "interests/interests_check_section_visibility_action.h"
#include "interests/profile_interests_listener.h"
#include "interests/profile_interests_presentable.h"
#include "interests/profile_interests_receiver.h"
#include "interests/profile_interests_view_state.h"
#include "section_contract/kit/section_context.h"

namespace zeruv {

// The interests section has content while it has interests to show.
class ProfileInterestsContextImp final
    : public ContentReportingContext<ProfileSectionType::interests, ProfileInterestsPresentable,
                                     ProfileInterestsListener, ProfileInterestsViewState>,
      public ProfileInterestsReceiver {
public:
    using ContentReportingContext::ContentReportingContext;

protected:
    // Only the shown interests decide the answer; the viewer's own interests, the theme and the
    // flags never change it.
    [[nodiscard]] bool hasContent(const ProfileInterestsViewState& state) const override
    {
        return InterestsCheckSectionVisibilityAction::isVisible(state.interests);
    }
};

} // namespace zeruv
