#pragma once

#include "foundations/node/component.h"
#include "sections/tagline/profile_tagline_plugin_dependency.h"

namespace zeruv {

class ProfileTaglinePluginComponent : public Component<ProfileTaglinePluginDependency> {
public:
    using Component::Component;

    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const { return parent()->configService(); }
    [[nodiscard]] std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager() const
    {
        return parent()->profileDetailUserDataManager();
    }
    [[nodiscard]] std::shared_ptr<ProfileTaglineBuilder> profileTaglineBuilder() const
    {
        return parent()->profileTaglineBuilder();
    }
};

} // namespace zeruv
