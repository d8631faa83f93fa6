#pragma once

#include <memory>

#include "audio/anthem/profile_anthem_dependency.h"
#include "audio/spotify/spotify_dependency.h"
#include "host/config/config_protocol.h"
#include "profile_detail/children/instagram_collection_plugin.h"
#include "profile_info/section/profile_info_dependency.h"
#include "section_contract/profile_section_builder.h"
#include "sections/bio/profile_bio_dependency.h"

namespace zeruv {

// What the section plugins need: the switches, the sections the module makes itself (identity,
// bio, anthem, top artists) with everything they need, and the builders of the others.
class ProfileSectionPluginListDependency : public ProfileInfoDependency,
                                           public ProfileBioDependency,
                                           public ProfileAnthemDependency,
                                           public SpotifyDependency {
public:
    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const = 0;
    // The builder of a section of `type`; supplied from outside while that section is not part
    // of the module. Never null.
    [[nodiscard]] virtual std::shared_ptr<ProfileSectionBuilder>
    profileSectionBuilder(ProfileSectionType type) const = 0;

    // Shared by the sections.
    [[nodiscard]] std::shared_ptr<const VOV> vov() const override = 0;
    [[nodiscard]] bool isDeprecatedDesignSystemCoverageEnabled() const override = 0;
    [[nodiscard]] std::shared_ptr<const ProfileThemeConfig> themeConfig() const override = 0;
};

} // namespace zeruv
