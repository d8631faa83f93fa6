#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundations/node/abstract_presentable_context.h"
#include "sections/whisper/profile_whisper_presentable.h"
#include "sections/whisper/profile_whisper_receiver.h"

namespace zeruv {

// The note card's logic. It runs the card's workers while the card is attached and nothing more:
// the view tells the host's model itself, and the card tells the screen nothing.
class ProfileWhisperContextImp final : public AbstractPresentableContext<ProfileWhisperPresentable>,
                                       public ProfileWhisperReceiver {
public:
    ProfileWhisperContextImp(std::shared_ptr<ProfileWhisperPresentable> presentable,
                             std::vector<std::shared_ptr<Worker>> workers)
        : AbstractPresentableContext(std::move(presentable), std::move(workers))
    {}
};

} // namespace zeruv
