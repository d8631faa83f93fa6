/*
 * Carries out the shared section plugin: the component remembers the section type, isEnabled
 * checks the optional gate through the config service, and build asks the component, which asks
 * the parent scope for that type's builder.
 */
#include "profile_detail/plugins/profile_section_plugin.h"

#include <utility>

namespace zeruv {

ProfileSectionPlugin::ProfileSectionPlugin(std::shared_ptr<ProfileSectionPluginDependency> parent,
                                           ProfileSectionType type, std::optional<ConfigKey<bool>> gate)
    : Plugin(std::make_shared<ProfileSectionPluginComponent>(std::move(parent), type)), gate_(std::move(gate))
{}

bool ProfileSectionPlugin::isEnabled(const std::shared_ptr<ProfileSectionPluginComponent>& component,
                                     const std::monostate& /*state*/)
{
    // Without a gate the check stops at the first operand, so the config service is never asked;
    // with a gate whose value is false, the section is not offered.
    return !gate_ || component->configService()->value(*gate_);
}

std::shared_ptr<ProfileSectionBuilder>
ProfileSectionPlugin::build(const std::shared_ptr<ProfileSectionPluginComponent>& component)
{
    return component->profileSectionBuilder();
}

} // namespace zeruv
