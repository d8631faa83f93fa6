/*
 * Gives one scope that satisfies the dependency interfaces of the identity, bio, anthem,
 * top-artists, interests and experiences plugins and sections at once. Every accessor but
 * profileDetailConfigDataManager forwards to the parent on each call, so the parent stays the
 * single source for these services. The config data manager is the only thing this component owns;
 * it is handed out in place of any the parent might supply. The bio and identity plugin components
 * take it as parent, and the builders they make receive it in turn.
 */
#pragma once

#include <memory>
#include <utility>

#include "foundations/node/component.h"
#include "profile_detail/plugins/profile_section_anthem_plugin_imp.h"
#include "profile_detail/plugins/profile_section_experiences_plugin_imp.h"
#include "profile_detail/plugins/profile_section_interests_plugin_imp.h"
#include "profile_detail/plugins/profile_section_plugin_list_dependency.h"
#include "profile_detail/plugins/profile_section_spotify_plugin_imp.h"
#include "section_contract/data/profile_detail_config_data_manager.h"

namespace zeruv {

// The scope of the section plugins, for one screen and its configuration; each plugin's own
// component has it as parent.
class ProfileSectionPluginListComponent : public Component<ProfileSectionPluginListDependency>,
                                          public ProfileInfoDependency,
                                          public ProfileBioDependency,
                                          public ProfileSectionAnthemPluginDependency,
                                          public ProfileSectionSpotifyPluginDependency,
                                          public ProfileSectionInterestsPluginDependency,
                                          public ProfileSectionExperiencesPluginDependency {
public:
    // The config data manager is stored as given; a null here would come back as null from
    // profileDetailConfigDataManager.
    ProfileSectionPluginListComponent(std::shared_ptr<ProfileSectionPluginListDependency> parent,
                                      std::shared_ptr<ProfileDetailConfigDataManager> configDataManager)
        : Component(std::move(parent)), configDataManager_(std::move(configDataManager))
    {}

    // A single override answers for every inherited base that declares configService, so all gated
    // plugins read the same config service the parent returns.
    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const override { return parent()->configService(); }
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
    // Returned by value, so each caller gets its own copy of the parent's locale.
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
    // Asked of the parent on every call rather than stored, so sections built later see whatever
    // the parent answers then.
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
    // The anthem builder and the top-artists slot get their view factories through here, both from
    // the same parent.
    [[nodiscard]] std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const override
    {
        return parent()->spotifyViewFactory();
    }

    // For the interests and experiences sections.
    [[nodiscard]] std::shared_ptr<ProfileDetailConfigDataManager> profileDetailConfigDataManager() const override
    {
        // Not forwarded: the interests and experiences sections of this screen all get this one
        // instance, whatever the parent holds.
        return configDataManager_;
    }
    // Each call asks the parent for its publisher again; this component keeps no copy.
    [[nodiscard]] AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override
    {
        return parent()->profileDetailUserPublisher();
    }
    [[nodiscard]] std::shared_ptr<CurrentUserProfileInterestsDataManager>
    currentUserProfileInterestsDataManager() const override
    {
        return parent()->currentUserProfileInterestsDataManager();
    }
    [[nodiscard]] std::shared_ptr<AppThemeDataManager> appThemeDataManager() const override
    {
        return parent()->appThemeDataManager();
    }
    [[nodiscard]] std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const override
    {
        return parent()->profileInterestsViewFactory();
    }
    [[nodiscard]] std::shared_ptr<CurrentUserExperiencesSeriesDataManager>
    currentUserExperiencesSeriesDataManager() const override
    {
        return parent()->currentUserExperiencesSeriesDataManager();
    }
    [[nodiscard]] std::shared_ptr<ExperiencesThemeDataManager> experiencesThemeDataManager() const override
    {
        return parent()->experiencesThemeDataManager();
    }
    // As with the other view factories, nothing is built here; the parent decides which factory
    // each section sees.
    [[nodiscard]] std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const override
    {
        return parent()->profileExperiencesViewFactory();
    }

private:
    // Set once in the constructor and const, so the same pointer is returned for the component's
    // whole life.
    const std::shared_ptr<ProfileDetailConfigDataManager> configDataManager_;
};

} // namespace zeruv
