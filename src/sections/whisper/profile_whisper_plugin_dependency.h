#pragma once

#include <memory>

#include "host/config/config_protocol.h"
#include "host/whisper/whisper_suppression_provider.h"
#include "sections/whisper/profile_whisper_builder.h"

namespace zeruv {

class ProfileWhisperPluginDependency {
public:
    virtual ~ProfileWhisperPluginDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider() const = 0;
    // The card's builder; supplied from outside while the card is not part of the module.
    [[nodiscard]] virtual std::shared_ptr<ProfileWhisperBuilder> profileWhisperBuilder() const = 0;
};

} // namespace zeruv
