#pragma once

#include "audio/anthem/profile_anthem_builder_imp.h"
#include "audio/anthem/profile_anthem_dependency.h"
#include "profile_detail/plugins/profile_section_music_plugin.h"

namespace zeruv {

using ProfileSectionAnthemPluginDependency = ProfileSectionMusicPluginDependency<ProfileAnthemDependency>;
using ProfileSectionAnthemPluginComponent =
    ProfileSectionMusicPluginComponent<ProfileAnthemDependency, ProfileAnthemBuilderImp>;

// The profile anthem section, while the music service's features are on.
class ProfileSectionAnthemPluginImp final
    : public ProfileSectionMusicPlugin<ProfileAnthemDependency, ProfileAnthemBuilderImp> {
public:
    using ProfileSectionMusicPlugin::ProfileSectionMusicPlugin;
};

} // namespace zeruv
