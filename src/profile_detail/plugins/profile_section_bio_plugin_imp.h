/*
 * Exposes the bio section's builder as a plugin: the constructor wraps the parent scope in the
 * plugin's component, and build asks that component, which makes a new ProfileBioBuilderImp over
 * the same parent each time.
 */
#pragma once

#include <memory>
#include <utility>

#include "foundations/node/plugin.h"
#include "profile_detail/plugins/profile_section_bio_plugin_component.h"

namespace zeruv {

// The bio section; always offered.
class ProfileSectionBioPluginImp final
    : public Plugin<ProfileSectionBioPluginComponent, std::shared_ptr<ProfileSectionBuilder>> {
public:
    // The parent is handed on to the component unchanged; it is what the built bio sections later
    // take their dependencies from.
    explicit ProfileSectionBioPluginImp(std::shared_ptr<ProfileBioDependency> parent)
        : Plugin(std::make_shared<ProfileSectionBioPluginComponent>(std::move(parent)))
    {}

protected:
    std::shared_ptr<ProfileSectionBuilder>
    build(const std::shared_ptr<ProfileSectionBioPluginComponent>& component) override
    {
        return component->profileSectionBuilder();
    }
};

} // namespace zeruv
