#pragma once

#include <memory>
#include <utility>

#include "foundations/node/component.h"
#include "profile_detail/plugins/profile_section_plugin_dependency.h"

namespace zeruv {

// The scope of one section plugin: what decides whether its section is offered, and the
// section's builder.
class ProfileSectionPluginComponent : public Component<ProfileSectionPluginDependency> {
public:
    ProfileSectionPluginComponent(std::shared_ptr<ProfileSectionPluginDependency> parent, ProfileSectionType type)
        : Component(std::move(parent)), type_(type)
    {}

    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const { return parent()->configService(); }
    [[nodiscard]] std::shared_ptr<ProfileSectionBuilder> profileSectionBuilder() const
    {
        return parent()->profileSectionBuilder(type_);
    }

private:
    const ProfileSectionType type_;
};

} // namespace zeruv
