#pragma once

#include <memory>
#include <utility>

#include "foundations/node/component.h"
#include "foundations/node/plugin.h"
#include "host/config/config_protocol.h"
#include "host/domain/spotify.h"
#include "section_contract/profile_section_builder.h"

namespace zeruv {

// What the plugin of a music-service section needs: the switch that offers it, and everything
// its section needs.
template <class SectionDependency>
class ProfileSectionMusicPluginDependency : public SectionDependency {
public:
    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
};

// The scope of a music-service section's plugin: the switch, and the section's builder, whose
// sections take what they need from the plugin list's scope.
template <class SectionDependency, class SectionBuilder>
class ProfileSectionMusicPluginComponent : public Component<ProfileSectionMusicPluginDependency<SectionDependency>> {
public:
    using Component<ProfileSectionMusicPluginDependency<SectionDependency>>::Component;

    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const { return this->parent()->configService(); }
    [[nodiscard]] std::shared_ptr<ProfileSectionBuilder> profileSectionBuilder() const
    {
        return std::make_shared<SectionBuilder>(this->parent());
    }
};

// A section of the music service, offered while `Zeruv.Spotify.isEnabled` is on; the switch is
// read on every create(), so a change shows the next time the sections are loaded.
template <class SectionDependency, class SectionBuilder>
class ProfileSectionMusicPlugin : public Plugin<ProfileSectionMusicPluginComponent<SectionDependency, SectionBuilder>,
                                                std::shared_ptr<ProfileSectionBuilder>> {
public:
    using PluginComponent = ProfileSectionMusicPluginComponent<SectionDependency, SectionBuilder>;

    explicit ProfileSectionMusicPlugin(std::shared_ptr<ProfileSectionMusicPluginDependency<SectionDependency>> parent)
        : ProfileSectionMusicPlugin::Plugin(std::make_shared<PluginComponent>(std::move(parent)))
    {}

protected:
    bool isEnabled(const std::shared_ptr<PluginComponent>& component, const std::monostate& /*state*/) override
    {
        return component->configService()->value(Spotify::isEnabled());
    }
    std::shared_ptr<ProfileSectionBuilder> build(const std::shared_ptr<PluginComponent>& component) override
    {
        return component->profileSectionBuilder();
    }
};

} // namespace zeruv
