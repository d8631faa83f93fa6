#pragma once

#include <memory>
#include <optional>

#include "audio/anthem/profile_anthem_dependency.h"
#include "audio/spotify/spotify_dependency.h"
#include "experiences/data/current_user_experiences_series_data_manager.h"
#include "experiences/data/experiences_theme_data_manager.h"
#include "experiences/profile_experiences_view_factory.h"
#include "foundations/streams/any_publisher.h"
#include "host/config/config_protocol.h"
#include "interests/data/current_user_profile_interests_data_manager.h"
#include "interests/profile_interests_view_factory.h"
#include "profile_info/section/profile_info_dependency.h"
#include "section_contract/data/profile_detail_user.h"
#include "sections/bio/profile_bio_dependency.h"
#include "sections/instagram/instagram_collection_plugin.h"
#include "theme/app_theme_data_manager.h"

namespace zeruv {

// What the section plugins need: the switches and everything the sections need, but the
// screen's configuration, which the plugin list's scope is given when it is made.
class ProfileSectionPluginListDependency : public ProfileInfoDependency,
                                           public ProfileBioDependency,
                                           public ProfileAnthemDependency,
                                           public SpotifyDependency {
public:
    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const = 0;
    // The profile the screen shows; absent while none is known.
    [[nodiscard]] virtual AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const = 0;

    // For the interests and experiences sections: the viewer's stored data, the theme and the views.
    [[nodiscard]] virtual std::shared_ptr<CurrentUserProfileInterestsDataManager>
    currentUserProfileInterestsDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<AppThemeDataManager> appThemeDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<CurrentUserExperiencesSeriesDataManager>
    currentUserExperiencesSeriesDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ExperiencesThemeDataManager> experiencesThemeDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const = 0;

    // Shared by the sections.
    [[nodiscard]] std::shared_ptr<const VOV> vov() const override = 0;
    [[nodiscard]] bool isDeprecatedDesignSystemCoverageEnabled() const override = 0;
    [[nodiscard]] std::shared_ptr<const ProfileThemeConfig> themeConfig() const override = 0;
};

} // namespace zeruv
