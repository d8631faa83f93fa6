#pragma once

#include <memory>

#include "host/image/image_service.h"
#include "sections/whisper/profile_whisper_view_factory.h"

namespace zeruv {

// What the note card needs from the screen. None of the pointers may be null.
class ProfileWhisperDependency {
public:
    virtual ~ProfileWhisperDependency() = default;

    // Fetches the note's media; the card makes the view that shows it.
    [[nodiscard]] virtual std::shared_ptr<ImageService> imageService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const = 0;
};

} // namespace zeruv
