#pragma once

#include <memory>
#include <string_view>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "adapters/host_kit/profile_detail_presentation.h"
#include "audio/player/audio_av_player_service_factory.h"
#include "experiences/data/current_user_experiences_series_data_manager.h"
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
#include "host/image/image_service.h"
#include "host/localization/localizer.h"
#include "host/localization/translation_bundle.h"
#include "host/style/vov.h"
#include "host/whisper/whisper_suppression_provider.h"
#include "interests/data/current_user_profile_interests_data_manager.h"
#include "profile_detail/data/profile_detail_data_manager.h"
#include "section_contract/data/profile_detail_anthem_data_manager.h"
#include "section_contract/data/profile_detail_bio_data_manager.h"
#include "section_contract/data/profile_detail_info_data_manager.h"
#include "sections/instagram/instagram_collection_plugin.h"
#include "sections/share/profile_share_current_user_data_manager.h"
#include "sections/share/profile_share_user_data_manager.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// Everything a host hands the profile detail screens, in one record that
// ProfileDetailHostDependency serves to them. The host sets what it owns (first group) and replaces
// any ready default it wants otherwise. Every value is shared by all screens built over it.
struct ProfileDetailHostServices {
    // The screens run on `mainQueue`'s thread; `currentUserID` is the signed-in viewer.
    ProfileDetailHostServices(std::shared_ptr<MainQueue> mainQueue, std::string_view currentUserID);

    // The viewer's locale, time zone (an IANA name such as "Europe/Berlin") and texts in their
    // language, with the calendar and the localizer made over them.
    void setViewer(const icu::Locale& viewerLocale, std::string_view timeZoneID,
                   std::shared_ptr<TranslationBundle> translations);

    // Owned by the host; none has a default.
    std::shared_ptr<AnalyticsService> analyticsService;
    // Share links, photo page views and stored links.
    std::shared_ptr<ProfileDetailDataManager> profileDetailDataManager;
    std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager;
    std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager;
    std::shared_ptr<ProfileDetailAnthemDataManager> profileDetailAnthemDataManager;
    std::shared_ptr<ProfileShareUserDataManager> profileShareUserDataManager;
    std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory;
    ProfileDetailPresentation presentation;

    // From the constructor.
    std::shared_ptr<MainQueue> mainQueue;
    CurrentValueSubject<User> currentUserSubject;
    // No files attached to reports.
    std::shared_ptr<FileManager> fileManager;
    // Nothing stored for the viewer: no interests, no series.
    std::shared_ptr<CurrentUserProfileInterestsDataManager> currentUserProfileInterestsDataManager;
    std::shared_ptr<CurrentUserExperiencesSeriesDataManager> currentUserExperiencesSeriesDataManager;

    // Ready defaults.
    // Every switch off.
    std::shared_ptr<ConfigProtocol> configService;
    // A phone's width without a status bar.
    std::shared_ptr<AppService> appService;
    // The system's clock.
    std::shared_ptr<const ClockProtocol> clock;
    // Images from "file:" URLs.
    std::shared_ptr<ImageService> imageService;
    // Notes are shown.
    std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider;
    // The viewer is not travelling and has no blend.
    std::shared_ptr<ProfileShareCurrentUserDataManager> profileShareCurrentUserDataManager;
    // US English in UTC with the English texts; see setViewer().
    icu::Locale locale;
    std::shared_ptr<const icu::TimeZone> timeZone;
    std::shared_ptr<const icu::Calendar> calendar;
    std::shared_ptr<TranslationBundle> translationBundle;
    std::shared_ptr<const Localizer> localizer;
    // Fixed fonts and the application's own colours, filled action buttons.
    std::shared_ptr<const VOV> vov;
    bool isDeprecatedDesignSystemCoverageEnabled = false;
    std::shared_ptr<const ProfileThemeConfig> themeConfig;
    std::shared_ptr<ThemeContextProtocol> themeContext;
    std::shared_ptr<const GamepadStyleDataProvider> gamepadStyleDataProvider;
    // Taps run as they are, and the screen animates.
    std::shared_ptr<TapActionService> tapActionService;
    std::shared_ptr<const MotionSettings> motionSettings;
    // No Instagram collection section.
    std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin;
};

} // namespace zeruv
