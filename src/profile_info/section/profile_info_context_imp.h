#pragma once

#include "profile_info/section/profile_info_listener.h"
#include "profile_info/section/profile_info_presentable.h"
#include "profile_info/section/profile_info_receiver.h"
#include "profile_info/section/profile_info_view_state.h"
#include "section_contract/kit/section_context.h"

namespace zeruv {

// The identity section has content exactly when it has at least one attribute line: a name and an
// age alone do not make a section.
class ProfileInfoContextImp final : public ContentReportingContext<ProfileSectionType::info, ProfileInfoPresentable,
                                                                   ProfileInfoListener, ProfileInfoViewState>,
                                    public ProfileInfoReceiver {
public:
    using ContentReportingContext::ContentReportingContext;

protected:
    [[nodiscard]] bool hasContent(const ProfileInfoViewState& state) const override
    {
        return !state.attributes.empty();
    }
};

} // namespace zeruv
