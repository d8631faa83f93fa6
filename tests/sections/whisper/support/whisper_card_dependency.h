#pragma once

#include <memory>
#include <utility>

#include "audio/anthem/qt/support/controlled_image_service.h"
#include "doubles/counting_config_service.h"
#include "section_contract/data/profile_detail_config_data_manager_imp.h"
#include "sections/whisper/profile_whisper_plugin_dependency.h"

namespace zeruv::testing {

// The host's answer to "hold the note back?", as the test sets it.
class SettableWhisperSuppression final : public WhisperSuppressionProvider {
public:
    bool shouldSuppressWhisper() override { return suppresses; }

    bool suppresses = false;
};

// The screen opened from `openFrom`, everything else as it comes.
inline ProfileDetailConfig openedFrom(ProfileDetailOpenFrom openFrom)
{
    ProfileDetailConfig config{};
    config.openFrom = openFrom;
    return config;
}

// What a screen hands the note card's plugin, in memory, with the views the test chooses.
class WhisperCardDependency final : public ProfileWhisperPluginDependency {
public:
    explicit WhisperCardDependency(std::shared_ptr<ProfileWhisperViewFactory> viewFactory)
        : views(std::move(viewFactory))
    {}

    std::shared_ptr<ConfigProtocol> configService() const override { return config; }
    std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider() const override { return suppression; }
    std::shared_ptr<ImageService> imageService() const override { return images; }
    std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const override { return views; }

    const std::shared_ptr<CountingConfigService> config = std::make_shared<CountingConfigService>();
    const std::shared_ptr<SettableWhisperSuppression> suppression = std::make_shared<SettableWhisperSuppression>();
    const std::shared_ptr<ControlledImageService> images = std::make_shared<ControlledImageService>();
    const std::shared_ptr<ProfileWhisperViewFactory> views;
};

} // namespace zeruv::testing
