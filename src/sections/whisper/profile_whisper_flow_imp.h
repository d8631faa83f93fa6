#pragma once

#include <memory>
#include <utility>

#include "foundations/node/abstract_flow.h"
#include "foundations/node/context.h"
#include "sections/whisper/profile_whisper_flow.h"
#include "sections/whisper/profile_whisper_view_controllable.h"

namespace zeruv {

// The note card: its view, and its context, active while the card is attached. It routes nowhere.
class ProfileWhisperFlowImp final : public AbstractFlow<Context, ProfileWhisperViewControllable>,
                                    public ProfileWhisperFlow {
public:
    ProfileWhisperFlowImp(std::shared_ptr<Context> context,
                          std::shared_ptr<ProfileWhisperViewControllable> viewController)
        : AbstractFlow(std::move(context), std::move(viewController))
    {}
};

} // namespace zeruv
