#pragma once

#include <optional>

#include "audio/anthem/profile_anthem_listener.h"
#include "audio/anthem/profile_anthem_presentable.h"
#include "audio/anthem/profile_anthem_receiver.h"
#include "audio/anthem/profile_anthem_view_state.h"
#include "section_contract/kit/section_context.h"

namespace zeruv {

// The anthem section has content exactly when it has a song with a name. Taps on the player reach
// the first of its workers that is a ProfileAnthemWorker.
class ProfileAnthemContextImp final
    : public ContentReportingContext<ProfileSectionType::anthem, ProfileAnthemPresentable, ProfileAnthemListener,
                                     std::optional<ProfileAnthemViewState>>,
      public ProfileAnthemReceiver {
public:
    using ContentReportingContext::ContentReportingContext;

    void didTapPlay() override;
    void didTapStop() override;
    // The full track opens nowhere yet.
    void didTapPlayFullTrack() override {}

protected:
    [[nodiscard]] bool hasContent(const std::optional<ProfileAnthemViewState>& state) const override
    {
        return state && state->trackName;
    }
};

} // namespace zeruv
