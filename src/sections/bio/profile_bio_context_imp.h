#pragma once

#include "section_contract/kit/section_context.h"
#include "sections/bio/profile_bio_listener.h"
#include "sections/bio/profile_bio_presentable.h"
#include "sections/bio/profile_bio_receiver.h"
#include "sections/bio/profile_bio_view_state.h"

namespace zeruv {

// The bio section has content exactly when there is a bio and it is not empty.
class ProfileBioContextImp final : public ContentReportingContext<ProfileSectionType::bio, ProfileBioPresentable,
                                                                  ProfileBioListener, ProfileBioViewState>,
                                   public ProfileBioReceiver {
public:
    using ContentReportingContext::ContentReportingContext;

protected:
    [[nodiscard]] bool hasContent(const ProfileBioViewState& state) const override
    {
        return state.bio && !state.bio->empty();
    }
};

} // namespace zeruv
