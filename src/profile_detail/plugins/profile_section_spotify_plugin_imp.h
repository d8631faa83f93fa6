#pragma once

#include <memory>
#include <utility>

#include "host/domain/spotify.h"
#include "profile_detail/plugins/profile_section_plugin.h"

namespace zeruv {

// The top artists section, while the music service's features are on.
class ProfileSectionSpotifyPluginImp final : public ProfileSectionPlugin {
public:
    explicit ProfileSectionSpotifyPluginImp(std::shared_ptr<ProfileSectionPluginDependency> parent)
        : ProfileSectionPlugin(std::move(parent), ProfileSectionType::spotify, Spotify::isEnabled())
    {}
};

} // namespace zeruv
