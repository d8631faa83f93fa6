#pragma once

#include <memory>

#include "foundations/node/abstract_builder.h"
#include "sections/whisper/profile_whisper_builder.h"
#include "sections/whisper/profile_whisper_component.h"
#include "sections/whisper/profile_whisper_dependency.h"

namespace zeruv {

// Wires one note card, in a component of its own under `dependency`: worker and analytics, the
// host's view of the note, context and flow.
class ProfileWhisperBuilderImp final
    : public AbstractBuilder<ProfileWhisperComponent, std::shared_ptr<ProfileWhisperFlow>,
                             std::shared_ptr<WhisperInfoViewModel>>,
      public ProfileWhisperBuilder {
public:
    explicit ProfileWhisperBuilderImp(std::shared_ptr<ProfileWhisperDependency> dependency);

    std::shared_ptr<ProfileWhisperFlow> build(std::weak_ptr<ProfileWhisperListener> listener,
                                              std::shared_ptr<WhisperInfoViewModel> viewModel) override;

protected:
    std::shared_ptr<ProfileWhisperFlow> build(std::shared_ptr<ProfileWhisperComponent> component,
                                              std::shared_ptr<WhisperInfoViewModel> viewModel) override;
};

} // namespace zeruv
