#pragma once

#include "audio/spotify/spotify_builder_imp.h"
#include "audio/spotify/spotify_dependency.h"
#include "host/domain/spotify.h"
#include "profile_detail/plugins/profile_section_switched_plugin.h"

namespace zeruv {

using ProfileSectionSpotifyPluginDependency = ProfileSectionSwitchedPluginDependency<SpotifyDependency>;

// The top artists section, while the music service's features are on.
class ProfileSectionSpotifyPluginImp final
    : public ProfileSectionSwitchedPlugin<SpotifyDependency, SpotifyBuilderImp, &Spotify::isEnabled> {
public:
    using ProfileSectionSwitchedPlugin::ProfileSectionSwitchedPlugin;
};

} // namespace zeruv
