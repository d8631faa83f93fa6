#pragma once

#include <memory>
#include <utility>

#include "host/domain/spotify.h"
#include "profile_detail/plugins/profile_section_plugin.h"

namespace zeruv {

// The profile anthem section, while the music service's features are on.
class ProfileSectionAnthemPluginImp final : public ProfileSectionPlugin {
public:
    explicit ProfileSectionAnthemPluginImp(std::shared_ptr<ProfileSectionPluginDependency> parent)
        : ProfileSectionPlugin(std::move(parent), ProfileSectionType::anthem, Spotify::isEnabled())
    {}
};

} // namespace zeruv
