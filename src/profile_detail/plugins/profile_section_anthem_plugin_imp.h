#pragma once

#include "audio/anthem/profile_anthem_builder_imp.h"
#include "audio/anthem/profile_anthem_dependency.h"
#include "host/domain/spotify.h"
#include "profile_detail/plugins/profile_section_switched_plugin.h"

namespace zeruv {

using ProfileSectionAnthemPluginDependency = ProfileSectionSwitchedPluginDependency<ProfileAnthemDependency>;

// The profile anthem section, while the music service's features are on.
class ProfileSectionAnthemPluginImp final
    : public ProfileSectionSwitchedPlugin<ProfileAnthemDependency, ProfileAnthemBuilderImp, &Spotify::isEnabled> {
public:
    using ProfileSectionSwitchedPlugin::ProfileSectionSwitchedPlugin;
};

} // namespace zeruv
