#pragma once

#include <memory>

#include "host/view_handle.h"
#include "host/whisper/whisper_info_view_model.h"
#include "profile_detail/context/profile_detail_listener.h"
#include "profile_detail/flow/profile_detail_flow.h"
#include "section_contract/data/get_profile_detail_config_action.h"
#include "section_contract/data/profile_detail_user_data_manager.h"

namespace zeruv {

// The entry point of the module: makes one profile detail screen.
class ProfileDetailBuilder {
public:
    virtual ~ProfileDetailBuilder() = default;

    // A new screen, not yet started:
    // - `listener`: told what the user decided; held weakly;
    // - `profileDetailUserDataManager`: the source of the profile to show;
    // - `observeConfig`: the screen's configuration (normally over a ProfileDetailConfigDataManagerImp);
    // - `pageView`: the host's photo carousel;
    // - `whisperViewModel`: the note sent with a like, when there is one (may be null).
    // Start the returned flow to bring the screen to life and end it to tear it down.
    virtual std::shared_ptr<ProfileDetailFlow>
    build(std::weak_ptr<ProfileDetailListener> listener,
          std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager,
          GetProfileDetailConfigAction observeConfig, ViewHandle pageView,
          std::shared_ptr<WhisperInfoViewModel> whisperViewModel) = 0;
};

} // namespace zeruv
