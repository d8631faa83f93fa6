#include "demo/host/qt_host.h"

#include <utility>

#include "adapters/gstreamer/audio_av_player_service_factory_imp.h"
#include "adapters/host_kit/absent_host_modules.h"
#include "adapters/qt/gamepad/qt_gamepad_builder.h"
#include "adapters/qt/navigation/qt_modal_window.h"
#include "adapters/qt/navigation/qt_view_controllable_navigator.h"
#include "adapters/qt/qt_main_queue.h"
#include "adapters/qt/reporting/qt_reporting_view_controllable_factory.h"
#include "adapters/qt/reporting/qt_user_report_builder.h"
#include "audio/anthem/qt/profile_anthem_view_controller_factory.h"
#include "audio/spotify/qt/spotify_view_controller_factory.h"
#include "demo/host/demo_profile_detail_data_manager.h"
#include "demo/host/logging_analytics_service.h"
#include "experiences/qt/profile_experiences_qt_view_factory.h"
#include "host/app_kit/fixed_motion_settings.h"
#include "host/app_kit/immediate_tap_action_service.h"
#include "host/audio/in_memory_audio_session.h"
#include "host/config/in_memory_config_service.h"
#include "host/image/file_image_service.h"
#include "host/style/default_vov.h"
#include "host/system_clock.h"
#include "interests/qt/profile_interests_qt_view_factory.h"
#include "profile_detail/view/qt/profile_detail_qt_view_factory.h"
#include "profile_info/qt/profile_info_qt_view_factory.h"
#include "sections/bio/qt/profile_bio_qt_view_factory.h"
#include "sections/instagram/qt/instagram_photo_viewer_qt_view_factory.h"
#include "sections/share/qt/profile_share_qt_view_factory.h"
#include "sections/tagline/qt/profile_tagline_qt_view_factory.h"
#include "sections/whisper/qt/profile_whisper_qt_view_factory.h"
#include "views/qt/photo_carousel/photo_carousel_view.h"

namespace zeruv {

namespace {

// A phone's width in points; the desktop window has no status bar.
constexpr double windowWidth = 390;

// `given`, or else a new `Default`.
template <class Default, class Service>
std::shared_ptr<Service> orDefault(std::shared_ptr<Service> given)
{
    return given ? std::move(given) : std::make_shared<Default>();
}

std::shared_ptr<InMemoryConfigService> makeConfigService(const QtHostSettings& settings)
{
    auto service = std::make_shared<InMemoryConfigService>();
    for (const auto& [key, value] : settings.switches) service->setValue(key, value);
    return service;
}

std::shared_ptr<const icu::Calendar> makeCalendar(const icu::TimeZone& timeZone, const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    return std::shared_ptr<const icu::Calendar>(icu::Calendar::createInstance(timeZone, locale, status));
}

} // namespace

QtHost::QtHost(QtHostSettings settings)
    : mainQueue_(std::make_shared<QtMainQueue>()),
      analyticsService_(orDefault<LoggingAnalyticsService>(settings.analytics)),
      configService_(makeConfigService(settings)), appService_(std::make_shared<FixedAppService>(windowWidth, 0)),
      dataManager_(std::make_shared<DemoProfileDetailDataManager>(mainQueue_)),
      infoDataManager_(std::make_shared<InMemoryInfoDataManager>()),
      bioDataManager_(std::make_shared<InMemoryBioDataManager>()),
      anthemDataManager_(std::make_shared<InMemoryAnthemDataManager>()),
      shareUserDataManager_(std::make_shared<InMemoryShareUserDataManager>()),
      shareCurrentUserDataManager_(std::make_shared<InMemoryShareCurrentUserDataManager>()),
      imageService_(orDefault<FileImageService>(settings.images)),
      players_(std::make_shared<AudioAVPlayerServiceFactoryImp>(std::make_shared<InMemoryAudioSession>(), mainQueue_,
                                                                AllowedAudioSchemes{"file", "https"},
                                                                settings.audioOutput)),
      viewer_(std::make_shared<ViewerStorage>(settings.viewerStore, settings.currentUserID)),
      viewerInterests_(viewer_->makeInterestsDataManager()), viewerSeries_(viewer_->makeSeriesDataManager()),
      clock_(orDefault<SystemClock>(settings.clock)), locale_(settings.locale),
      timeZone_(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(settings.timeZone))),
      calendar_(makeCalendar(*timeZone_, locale_)), currentUser_(User{settings.currentUserID}),
      fileManager_(std::make_shared<NoReportAttachments>(mainQueue_)),
      translationBundle_(std::move(settings.translations)),
      localizer_(std::make_shared<Localizer>(translationBundle_, locale_)), vov_(std::make_shared<DefaultVOV>()),
      themeConfig_(std::make_shared<ProfileThemeConfig>(std::nullopt)),
      tapActions_(std::make_shared<ImmediateTapActionService>()),
      motion_(std::make_shared<FixedMotionSettings>(settings.reducesMotion)),
      viewFactory_(std::make_shared<ProfileDetailQtViewFactory>(mainQueue_, localizer_, locale_)),
      infoViews_(std::make_shared<ProfileInfoQtViewFactory>(mainQueue_)),
      bioViews_(std::make_shared<ProfileBioQtViewFactory>(mainQueue_)),
      anthemViews_(std::make_shared<ProfileAnthemViewControllerFactory>(mainQueue_)),
      spotifyViews_(std::make_shared<SpotifyViewControllerFactory>(mainQueue_)),
      interestsViews_(std::make_shared<ProfileInterestsQtViewFactory>(mainQueue_)),
      experiencesViews_(std::make_shared<ProfileExperiencesQtViewFactory>(mainQueue_)),
      photoViewerViews_(std::make_shared<InstagramPhotoViewerQtViewFactory>(mainQueue_)),
      taglineViews_(std::make_shared<ProfileTaglineQtViewFactory>(mainQueue_)),
      whisperViews_(std::make_shared<ProfileWhisperQtViewFactory>(mainQueue_)),
      shareViews_(
          std::make_shared<ProfileShareQtViewFactory>(mainQueue_, std::move(settings.shareActivities), imageService_)),
      modalWindow_(std::make_shared<QtModalWindow>(*settings.window, mainQueue_)),
      navigator_(std::make_shared<QtViewControllableNavigator>(*settings.window, mainQueue_, motion_)),
      userReportBuilder_(std::make_shared<QtUserReportBuilder>(mainQueue_)),
      reportingViews_(std::make_shared<QtReportingViewControllableFactory>()),
      instagramCollectionPlugin_(settings.instagramCollection ? settings.instagramCollection
                                                              : std::make_shared<NoInstagramCollection>()),
      gamepadBuilder_(std::make_shared<QtGamepadBuilder>(mainQueue_, vov_))
{}

QtHost::~QtHost() = default;

std::shared_ptr<MainQueue> QtHost::mainQueue() const
{
    return mainQueue_;
}

std::shared_ptr<PhotoCarouselView> QtHost::makePhotoCarousel() const
{
    return std::make_shared<PhotoCarouselView>(mainQueue_, imageService_);
}

} // namespace zeruv
