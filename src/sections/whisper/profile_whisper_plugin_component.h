/*
 * Scope of the note card's plugin for one screen. It forwards the config service, suppression
 * provider, image service and view factory to its parent, keeps the screen's own config data
 * manager, and is the dependency of each card builder it makes.
 */
#pragma once

#include <memory>
#include <utility>

#include "foundations/node/component.h"
#include "section_contract/data/profile_detail_config_data_manager.h"
#include "sections/whisper/profile_whisper_builder_imp.h"
#include "sections/whisper/profile_whisper_dependency.h"
#include "sections/whisper/profile_whisper_plugin_dependency.h"

namespace zeruv {

// Made per screen: the screen's configuration comes with the screen, not from the parent scope.
// The parent of every card it builds.
class ProfileWhisperPluginComponent : public Component<ProfileWhisperPluginDependency>,
                                      public ProfileWhisperDependency {
public:
    ProfileWhisperPluginComponent(std::shared_ptr<ProfileWhisperPluginDependency> parent,
                                  std::shared_ptr<ProfileDetailConfigDataManager> configDataManager)
        : Component(std::move(parent)), configDataManager_(std::move(configDataManager))
    {}

    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const { return parent()->configService(); }
    [[nodiscard]] const std::shared_ptr<ProfileDetailConfigDataManager>& profileDetailConfigDataManager() const
    {
        return configDataManager_;
    }
    [[nodiscard]] std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider() const
    {
        return parent()->whisperSuppressionProvider();
    }
    [[nodiscard]] std::shared_ptr<ProfileWhisperBuilder> profileWhisperBuilder() const
    {
        // A new builder on each call, with this component as its parent dependency through
        // asParent, so cards get the image service and view factory from here.
        return std::make_shared<ProfileWhisperBuilderImp>(asParent(this));
    }

    // For the cards.
    [[nodiscard]] std::shared_ptr<ImageService> imageService() const override { return parent()->imageService(); }
    [[nodiscard]] std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const override
    {
        return parent()->profileWhisperViewFactory();
    }

private:
    // Held here rather than asked of the parent; the plugin reads it to learn where the screen was
    // opened from.
    const std::shared_ptr<ProfileDetailConfigDataManager> configDataManager_;
};

} // namespace zeruv
