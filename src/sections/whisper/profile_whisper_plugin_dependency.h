#pragma once

#include <memory>

#include "host/config/config_protocol.h"
#include "host/image/image_service.h"
#include "host/whisper/whisper_suppression_provider.h"
#include "sections/whisper/profile_whisper_view_factory.h"

namespace zeruv {

// What the note card's plugin needs from the screen: what it decides by, and what the card it
// builds needs. None of the pointers may be null.
class ProfileWhisperPluginDependency {
public:
    virtual ~ProfileWhisperPluginDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider() const = 0;

    // For the card.
    [[nodiscard]] virtual std::shared_ptr<ImageService> imageService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const = 0;
};

} // namespace zeruv
