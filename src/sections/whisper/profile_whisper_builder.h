#pragma once

#include <memory>

#include "host/whisper/whisper_info_view_model.h"
#include "sections/whisper/profile_whisper_flow.h"
#include "sections/whisper/profile_whisper_listener.h"

namespace zeruv {

// Makes the note card around the host's model of the note (which may be absent). The card holds
// `listener` weakly.
class ProfileWhisperBuilder {
public:
    virtual ~ProfileWhisperBuilder() = default;

    virtual std::shared_ptr<ProfileWhisperFlow> build(std::weak_ptr<ProfileWhisperListener> listener,
                                                      std::shared_ptr<WhisperInfoViewModel> viewModel) = 0;
};

} // namespace zeruv
