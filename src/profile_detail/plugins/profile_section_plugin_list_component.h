#pragma once

#include "foundations/node/component.h"
#include "profile_detail/plugins/profile_section_anthem_plugin_imp.h"
#include "profile_detail/plugins/profile_section_plugin_dependency.h"
#include "profile_detail/plugins/profile_section_plugin_list_dependency.h"
#include "profile_detail/plugins/profile_section_spotify_plugin_imp.h"

namespace zeruv {

// The scope of the section plugins; each plugin's own component has it as parent.
class ProfileSectionPluginListComponent : public Component<ProfileSectionPluginListDependency>,
                                          public ProfileSectionPluginDependency,
                                          public ProfileInfoDependency,
                                          public ProfileBioDependency,
                                          public ProfileSectionAnthemPluginDependency,
                                          public ProfileSectionSpotifyPluginDependency {
public:
    using Component::Component;

    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const override { return parent()->configService(); }
    [[nodiscard]] std::shared_ptr<ProfileSectionBuilder> profileSectionBuilder(ProfileSectionType type) const override
    {
        return parent()->profileSectionBuilder(type);
    }
    [[nodiscard]] std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const
    {
        return parent()->instagramCollectionPlugin();
    }

    // For the identity and bio sections.
    [[nodiscard]] std::shared_ptr<const icu::Calendar> calendar() const override { return parent()->calendar(); }
    [[nodiscard]] std::shared_ptr<const ClockProtocol> clock() const override { return parent()->clock(); }
    [[nodiscard]] std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager() const override
    {
        return parent()->profileDetailInfoDataManager();
    }
    [[nodiscard]] icu::Locale locale() const override { return parent()->locale(); }
    [[nodiscard]] std::shared_ptr<const icu::TimeZone> timeZone() const override { return parent()->timeZone(); }
    [[nodiscard]] std::shared_ptr<const Localizer> localizer() const override { return parent()->localizer(); }
    [[nodiscard]] std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const override
    {
        return parent()->profileInfoViewFactory();
    }
    [[nodiscard]] std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager() const override
    {
        return parent()->profileDetailBioDataManager();
    }
    [[nodiscard]] std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const override
    {
        return parent()->profileBioViewFactory();
    }
    [[nodiscard]] std::shared_ptr<const VOV> vov() const override { return parent()->vov(); }
    [[nodiscard]] bool isDeprecatedDesignSystemCoverageEnabled() const override
    {
        return parent()->isDeprecatedDesignSystemCoverageEnabled();
    }
    [[nodiscard]] std::shared_ptr<const ProfileThemeConfig> themeConfig() const override
    {
        return parent()->themeConfig();
    }

    // For the anthem section and the top-artists slot.
    [[nodiscard]] std::shared_ptr<ImageService> imageService() const override { return parent()->imageService(); }
    [[nodiscard]] std::shared_ptr<ProfileDetailAnthemDataManager> profileDetailAnthemDataManager() const override
    {
        return parent()->profileDetailAnthemDataManager();
    }
    [[nodiscard]] std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory() const override
    {
        return parent()->audioAVPlayerServiceFactory();
    }
    [[nodiscard]] std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory() const override
    {
        return parent()->profileAnthemViewFactory();
    }
    [[nodiscard]] std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const override
    {
        return parent()->spotifyViewFactory();
    }
};

} // namespace zeruv
