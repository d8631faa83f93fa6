#pragma once

#include "experiences/profile_experiences_builder_imp.h"
#include "experiences/profile_experiences_dependency.h"
#include "profile_detail/plugins/profile_section_switched_plugin.h"
#include "section_contract/config/profile_detail.h"

namespace zeruv {

using ProfileSectionExperiencesPluginDependency = ProfileSectionSwitchedPluginDependency<ProfileExperiencesDependency>;

// The experiences section, while "is_experiences_section_enabled" is on.
class ProfileSectionExperiencesPluginImp final
    : public ProfileSectionSwitchedPlugin<ProfileExperiencesDependency, ProfileExperiencesBuilderImp,
                                          &ProfileDetail::isExperiencesSectionEnabled> {
public:
    using ProfileSectionSwitchedPlugin::ProfileSectionSwitchedPlugin;
};

} // namespace zeruv
