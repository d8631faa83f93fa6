#pragma once

#include "audio/spotify/spotify_builder_imp.h"
#include "audio/spotify/spotify_dependency.h"
#include "profile_detail/plugins/profile_section_music_plugin.h"

namespace zeruv {

using ProfileSectionSpotifyPluginDependency = ProfileSectionMusicPluginDependency<SpotifyDependency>;
using ProfileSectionSpotifyPluginComponent = ProfileSectionMusicPluginComponent<SpotifyDependency, SpotifyBuilderImp>;

// The top artists section, while the music service's features are on.
class ProfileSectionSpotifyPluginImp final : public ProfileSectionMusicPlugin<SpotifyDependency, SpotifyBuilderImp> {
public:
    using ProfileSectionMusicPlugin::ProfileSectionMusicPlugin;
};

} // namespace zeruv
