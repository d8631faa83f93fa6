/*
 * The scope of the tagline plugin. It forwards the screen's services from its own dependency and,
 * by implementing ProfileTaglineDependency, serves as the parent of every card builder it hands
 * out.
 */
#pragma once

#include <memory>
#include <optional>

#include "foundations/node/component.h"
#include "sections/tagline/profile_tagline_builder_imp.h"
#include "sections/tagline/profile_tagline_dependency.h"
#include "sections/tagline/profile_tagline_plugin_dependency.h"

namespace zeruv {

// The scope of the tagline card's plugin, and the parent of every card it builds.
class ProfileTaglinePluginComponent : public Component<ProfileTaglinePluginDependency>,
                                      public ProfileTaglineDependency {
public:
    using Component::Component;

    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const override { return parent()->configService(); }
    [[nodiscard]] std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager() const
    {
        return parent()->profileDetailUserDataManager();
    }
    [[nodiscard]] std::shared_ptr<ProfileTaglineBuilder> profileTaglineBuilder() const
    {
        // A new builder is made on every call, each one from asParent(this), so the cards reach
        // the screen's services through the overrides in this class.
        return std::make_shared<ProfileTaglineBuilderImp>(asParent(this));
    }

    // For the cards.
    [[nodiscard]] std::shared_ptr<ImageService> imageService() const override { return parent()->imageService(); }
    // This is forwarded unchanged, so a card sees the same profile stream that the screen gives
    // the plugin.
    [[nodiscard]] AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override
    {
        return parent()->profileDetailUserPublisher();
    }
    [[nodiscard]] std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory() const override
    {
        return parent()->profileTaglineViewFactory();
    }
};

} // namespace zeruv
