#pragma once

#include <memory>
#include <optional>

#include "foundations/node/plugin.h"
#include "host/config/config_key.h"
#include "profile_detail/plugins/profile_section_plugin_component.h"

namespace zeruv {

// What the section plugins share: each offers its section's builder, either always or while a
// remote switch is on. The switch is read on every create(), so a change shows the next time the
// sections are loaded.
class ProfileSectionPlugin : public Plugin<ProfileSectionPluginComponent, std::shared_ptr<ProfileSectionBuilder>> {
protected:
    // `gate` is the switch that must be on, or none for a section that is always offered.
    ProfileSectionPlugin(std::shared_ptr<ProfileSectionPluginDependency> parent, ProfileSectionType type,
                         std::optional<ConfigKey<bool>> gate);

    bool isEnabled(const std::shared_ptr<ProfileSectionPluginComponent>& component, const std::monostate& state) final;
    std::shared_ptr<ProfileSectionBuilder> build(const std::shared_ptr<ProfileSectionPluginComponent>& component) final;

private:
    const std::optional<ConfigKey<bool>> gate_;
};

} // namespace zeruv
