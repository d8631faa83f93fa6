/*
 * Gives one note card its image service and view factory, each passed straight through from the
 * parent dependency.
 */
#pragma once

#include <memory>

#include "foundations/node/component.h"
#include "sections/whisper/profile_whisper_dependency.h"

namespace zeruv {

// The scope of one note card.
class ProfileWhisperComponent : public Component<ProfileWhisperDependency> {
public:
    using Component::Component;

    // Nothing is cached here: every call asks the parent again.
    [[nodiscard]] std::shared_ptr<ImageService> imageService() const { return parent()->imageService(); }
    [[nodiscard]] std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const
    {
        return parent()->profileWhisperViewFactory();
    }
};

} // namespace zeruv
