#pragma once

#include "interests/profile_interests_builder_imp.h"
#include "interests/profile_interests_dependency.h"
#include "profile_detail/plugins/profile_section_switched_plugin.h"
#include "section_contract/config/profile_detail.h"

namespace zeruv {

using ProfileSectionInterestsPluginDependency = ProfileSectionSwitchedPluginDependency<ProfileInterestsDependency>;

// The interests section, while "is_interests_section_enabled" is on.
class ProfileSectionInterestsPluginImp final
    : public ProfileSectionSwitchedPlugin<ProfileInterestsDependency, ProfileInterestsBuilderImp,
                                          &ProfileDetail::isInterestsSectionEnabled> {
public:
    using ProfileSectionSwitchedPlugin::ProfileSectionSwitchedPlugin;
};

} // namespace zeruv
