#pragma once

#include <memory>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "audio/anthem/profile_anthem_view_factory.h"
#include "audio/player/audio_av_player_service_factory.h"
#include "audio/spotify/spotify_view_factory.h"
#include "experiences/data/current_user_experiences_series_data_manager.h"
#include "experiences/profile_experiences_view_factory.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/main_queue.h"
#include "host/analytics/analytics_service.h"
#include "host/analytics/user.h"
#include "host/app_kit/motion_settings.h"
#include "host/app_kit/tap_action_service.h"
#include "host/app_service.h"
#include "host/clock_protocol.h"
#include "host/config/config_protocol.h"
#include "host/domain/gamepad_style_data_provider.h"
#include "host/domain/theme_context_protocol.h"
#include "host/files/file_manager.h"
#include "host/gamepad/gamepad_module_bridging_builder.h"
#include "host/image/image_service.h"
#include "host/localization/localizer.h"
#include "host/localization/translation_bundle.h"
#include "host/navigation/modal_window.h"
#include "host/navigation/view_controllable_navigator.h"
#include "host/reporting/reporting_view_controllable_factory.h"
#include "host/reporting/user_report_builder.h"
#include "host/style/vov.h"
#include "host/whisper/whisper_suppression_provider.h"
#include "interests/data/current_user_profile_interests_data_manager.h"
#include "interests/profile_interests_view_factory.h"
#include "profile_detail/data/profile_detail_data_manager.h"
#include "profile_detail/view/profile_detail_view_factory.h"
#include "profile_info/section/profile_info_view_factory.h"
#include "section_contract/data/profile_detail_anthem_data_manager.h"
#include "section_contract/data/profile_detail_bio_data_manager.h"
#include "section_contract/data/profile_detail_info_data_manager.h"
#include "sections/bio/profile_bio_view_factory.h"
#include "sections/instagram/instagram_collection_plugin.h"
#include "sections/instagram/instagram_photo_viewer_view_factory.h"
#include "sections/share/profile_share_current_user_data_manager.h"
#include "sections/share/profile_share_user_data_manager.h"
#include "sections/share/profile_share_view_factory.h"
#include "sections/tagline/profile_tagline_view_factory.h"
#include "sections/whisper/profile_whisper_view_factory.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// What the host provides to every profile detail screen it builds. Every value is shared by the
// screens and none may be null.
class ProfileDetailDependency {
public:
    virtual ~ProfileDetailDependency() = default;

    // Services.
    [[nodiscard]] virtual std::shared_ptr<AnalyticsService> analyticsService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ConfigProtocol> configService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<AppService> appService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailDataManager> profileDetailDataManager() const = 0;
    // The signed-in user, for analytics.
    [[nodiscard]] virtual CurrentValueSubject<User> currentUserSubject() const = 0;
    [[nodiscard]] virtual std::shared_ptr<FileManager> fileManager() const = 0;
    // The queue of the thread the screen and its views run on.
    [[nodiscard]] virtual std::shared_ptr<MainQueue> mainQueue() const = 0;
    [[nodiscard]] virtual std::shared_ptr<TranslationBundle> translationBundle() const = 0;
    [[nodiscard]] virtual std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const ClockProtocol> clock() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailAnthemDataManager> profileDetailAnthemDataManager() const = 0;
    // Fetches images for the views (the anthem's album art).
    [[nodiscard]] virtual std::shared_ptr<ImageService> imageService() const = 0;
    // Makes the player of each preview the anthem section plays, over the device's shared audio
    // session.
    [[nodiscard]] virtual std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory() const = 0;
    // The viewer's own interests and series, as the application keeps them on the device.
    [[nodiscard]] virtual std::shared_ptr<CurrentUserProfileInterestsDataManager>
    currentUserProfileInterestsDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<CurrentUserExperiencesSeriesDataManager>
    currentUserExperiencesSeriesDataManager() const = 0;
    // The shared profile's and the viewer's records a share's analytics describe.
    [[nodiscard]] virtual std::shared_ptr<ProfileShareUserDataManager> profileShareUserDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileShareCurrentUserDataManager>
    profileShareCurrentUserDataManager() const = 0;

    // The viewer: their locale (digits, kilometres or miles), their calendar in their time zone,
    // the zone whose midnight makes a birthday count, and the texts in their language.
    [[nodiscard]] virtual icu::Locale locale() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const icu::Calendar> calendar() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const icu::TimeZone> timeZone() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const Localizer> localizer() const = 0;

    // Style: design tokens (flag on) or fixed fonts and the theme's colours (flag off).
    [[nodiscard]] virtual std::shared_ptr<const VOV> vov() const = 0;
    [[nodiscard]] virtual bool isDeprecatedDesignSystemCoverageEnabled() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const ProfileThemeConfig> themeConfig() const = 0;
    // The skin the application wears, followed by the parts that re-colour with it.
    [[nodiscard]] virtual std::shared_ptr<ThemeContextProtocol> themeContext() const = 0;
    // The look of the action buttons.
    [[nodiscard]] virtual std::shared_ptr<const GamepadStyleDataProvider> gamepadStyleDataProvider() const = 0;

    // Presentation.
    // Runs the taps of the screen's own controls (a host may add feedback to them).
    [[nodiscard]] virtual std::shared_ptr<TapActionService> tapActionService() const = 0;
    // The viewer's motion setting, which every animation of the screen obeys.
    [[nodiscard]] virtual std::shared_ptr<const MotionSettings> motionSettings() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailViewFactory> profileDetailViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<InstagramPhotoViewerViewFactory> instagramPhotoViewerViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const = 0;
    // The share sheet, over the platform's share targets.
    [[nodiscard]] virtual std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ModalWindow> modalWindow() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const = 0;

    // Parts made by other modules of the host.
    [[nodiscard]] virtual std::shared_ptr<UserReportBuilder> userReportBuilder() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ReportingViewControllableFactory>
    reportingViewControllableFactory() const = 0;
    [[nodiscard]] virtual std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const = 0;
    [[nodiscard]] virtual std::shared_ptr<GamepadModuleBridgingBuilder> gamepadBuilder() const = 0;
};

} // namespace zeruv
