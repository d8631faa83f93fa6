#pragma once

#include <memory>
#include <utility>

#include "foundations/node/component.h"
#include "foundations/node/plugin.h"
#include "host/config/config_key.h"
#include "host/config/config_protocol.h"
#include "section_contract/profile_section_builder.h"

namespace zeruv {

// What the plugin of a section offered behind a remote switch needs: the configuration service
// that reads the switch, and everything its section needs.
template <class SectionDependency>
class ProfileSectionSwitchedPluginDependency : public SectionDependency {
public:
    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
};

// The scope of such a plugin: the switch, and the section's builder, whose sections take what
// they need from the plugin list's scope.
template <class SectionDependency, class SectionBuilder>
class ProfileSectionSwitchedPluginComponent : public Component<ProfileSectionSwitchedPluginDependency<SectionDependency>> {
public:
    using Component<ProfileSectionSwitchedPluginDependency<SectionDependency>>::Component;

    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const { return this->parent()->configService(); }
    [[nodiscard]] std::shared_ptr<ProfileSectionBuilder> profileSectionBuilder() const
    {
        return std::make_shared<SectionBuilder>(this->parent());
    }
};

// A section offered while the switch `gate()` is on; the switch is read on every create(), so a
// change shows the next time the sections are loaded.
template <class SectionDependency, class SectionBuilder, const ConfigKey<bool>& (*gate)()>
class ProfileSectionSwitchedPlugin
    : public Plugin<ProfileSectionSwitchedPluginComponent<SectionDependency, SectionBuilder>,
                    std::shared_ptr<ProfileSectionBuilder>> {
public:
    using PluginComponent = ProfileSectionSwitchedPluginComponent<SectionDependency, SectionBuilder>;

    explicit ProfileSectionSwitchedPlugin(
        std::shared_ptr<ProfileSectionSwitchedPluginDependency<SectionDependency>> parent)
        : ProfileSectionSwitchedPlugin::Plugin(std::make_shared<PluginComponent>(std::move(parent)))
    {}

protected:
    bool isEnabled(const std::shared_ptr<PluginComponent>& component, const std::monostate& /*state*/) override
    {
        return component->configService()->value(gate());
    }

    std::shared_ptr<ProfileSectionBuilder> build(const std::shared_ptr<PluginComponent>& component) override
    {
        return component->profileSectionBuilder();
    }
};

} // namespace zeruv
