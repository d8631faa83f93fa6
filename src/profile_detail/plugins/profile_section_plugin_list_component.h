#pragma once

#include "foundations/node/component.h"
#include "profile_detail/plugins/profile_section_plugin_dependency.h"
#include "profile_detail/plugins/profile_section_plugin_list_dependency.h"

namespace zeruv {

// The scope of the section plugins; each plugin's own component has it as parent.
class ProfileSectionPluginListComponent : public Component<ProfileSectionPluginListDependency>,
                                          public ProfileSectionPluginDependency {
public:
    using Component::Component;

    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const override { return parent()->configService(); }
    [[nodiscard]] std::shared_ptr<ProfileSectionBuilder> profileSectionBuilder(ProfileSectionType type) const override
    {
        return parent()->profileSectionBuilder(type);
    }
    [[nodiscard]] std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const
    {
        return parent()->instagramCollectionPlugin();
    }
};

} // namespace zeruv
