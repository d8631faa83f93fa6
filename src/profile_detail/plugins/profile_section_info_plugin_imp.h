/*
 * Exposes the identity section's builder as a plugin: the constructor puts the parent scope into a
 * new component, and build asks that component, which makes a fresh ProfileInfoBuilderImp over
 * that parent on each call.
 */
#pragma once

#include <memory>
#include <utility>

#include "foundations/node/plugin.h"
#include "profile_detail/plugins/profile_section_info_plugin_component.h"

namespace zeruv {

// The identity section (name, age, job, school, distance); always offered.
class ProfileSectionInfoPluginImp final
    : public Plugin<ProfileSectionInfoPluginComponent, std::shared_ptr<ProfileSectionBuilder>> {
public:
    explicit ProfileSectionInfoPluginImp(std::shared_ptr<ProfileInfoDependency> parent)
        : Plugin(std::make_shared<ProfileSectionInfoPluginComponent>(std::move(parent)))
    {}

protected:
    std::shared_ptr<ProfileSectionBuilder>
    build(const std::shared_ptr<ProfileSectionInfoPluginComponent>& component) override
    {
        // Nothing is cached, so two builds give two separate builder objects sharing one scope.
        return component->profileSectionBuilder();
    }
};

} // namespace zeruv
