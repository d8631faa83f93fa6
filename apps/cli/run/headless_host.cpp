#include "cli/run/headless_host.h"

#include <utility>

#include "adapters/host_kit/fixed_host_settings.h"
#include "cli/host/recording_file_manager.h"
#include "cli/host/recording_modal_window.h"
#include "cli/host/table_translation_bundle.h"
#include "cli/host/tracing_analytics_service.h"
#include "cli/host/virtual_audio_player_service.h"
#include "cli/host/virtual_clock.h"
#include "cli/standins/stand_in_instagram_collection_plugin.h"
#include "host/image/file_image_service.h"
#include "host/storage/in_memory_value_store.h"
#include "host/style/default_vov.h"

namespace zeruv::cli {

namespace {

// A phone's width in points.
constexpr double windowWidth = 390;

// The Instagram section, when the scenario offers it.
std::shared_ptr<StandInSectionBuilder> makeInstagramSection(const Scenario& scenario, TraceWriter& trace)
{
    const auto given = scenario.sections.find(ProfileSectionType::instagram);
    if (given == scenario.sections.end()) return nullptr;
    return std::make_shared<StandInSectionBuilder>(trace, ProfileSectionType::instagram, given->second);
}

std::shared_ptr<const icu::Calendar> makeCalendar(const icu::TimeZone& timeZone, const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    return std::shared_ptr<const icu::Calendar>(icu::Calendar::createInstance(timeZone, locale, status));
}

std::shared_ptr<InMemoryConfigService> makeConfigService(const Scenario& scenario)
{
    auto service = std::make_shared<InMemoryConfigService>();
    for (const auto& [key, value] : scenario.switches) service->setValue(key, value);
    return service;
}

} // namespace

HeadlessHost::HeadlessHost(const Scenario& scenario, TraceWriter& trace, std::shared_ptr<ManualMainQueue> mainQueue)
    : mainQueue_(std::move(mainQueue)), analyticsService_(std::make_shared<TracingAnalyticsService>(trace)),
      configService_(makeConfigService(scenario)),
      appService_(std::make_shared<FixedAppService>(windowWidth, scenario.host.statusBarHeight)),
      dataManager_(std::make_shared<ScriptedProfileDetailDataManager>(trace)),
      infoDataManager_(std::make_shared<InMemoryInfoDataManager>()),
      bioDataManager_(std::make_shared<InMemoryBioDataManager>()),
      anthemDataManager_(std::make_shared<InMemoryAnthemDataManager>()),
      shareUserDataManager_(std::make_shared<InMemoryShareUserDataManager>()),
      shareCurrentUserDataManager_(std::make_shared<InMemoryShareCurrentUserDataManager>()),
      imageService_(std::make_shared<FileImageService>()),
      players_(std::make_shared<VirtualAudioPlayerServiceFactory>(trace, mainQueue_, scenario.host.previews)),
      viewer_(std::make_shared<ViewerStorage>(std::make_shared<InMemoryValueStore>(), scenario.host.currentUserID)),
      viewerInterests_(viewer_->makeInterestsDataManager()), viewerSeries_(viewer_->makeSeriesDataManager()),
      clock_(std::make_shared<VirtualClock>(scenario.host.clockStart, mainQueue_)),
      locale_(scenario.host.locale.c_str()),
      timeZone_(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(scenario.host.timeZone))),
      calendar_(makeCalendar(*timeZone_, locale_)), currentUser_(User{scenario.host.currentUserID}),
      fileManager_(std::make_shared<RecordingFileManager>(trace, mainQueue_)),
      translationBundle_(std::make_shared<TableTranslationBundle>(scenario.host.translations)),
      localizer_(std::make_shared<Localizer>(translationBundle_, locale_)), vov_(std::make_shared<DefaultVOV>()),
      themeConfig_(std::make_shared<ProfileThemeConfig>(std::nullopt)),
      themeContext_(std::make_shared<NoThemeContext>()),
      gamepadStyleDataProvider_(std::make_shared<FixedGamepadStyleProvider>(GamepadStyle::filled)),
      whisperSuppressionProvider_(std::make_shared<FixedWhisperSuppressionProvider>(scenario.host.suppressWhisper)),
      viewFactory_(std::make_shared<HeadlessViewFactory>(trace, mainQueue_)),
      sectionViewFactory_(std::make_shared<HeadlessSectionViewFactory>(trace, mainQueue_)),
      audioViewFactory_(std::make_shared<HeadlessAudioViewFactory>(trace, mainQueue_)),
      modalWindow_(std::make_shared<RecordingModalWindow>(trace)),
      navigator_(std::make_shared<RecordingNavigator>(trace, mainQueue_)),
      userReportBuilder_(std::make_shared<StandInUserReportBuilder>(trace)),
      reportingViewFactory_(std::make_shared<StandInReportingViewFactory>()),
      gamepadBuilder_(std::make_shared<StandInGamepadBuilder>(trace)),
      taglineViews_(std::make_shared<HeadlessProfileTaglineViewFactory>(trace, mainQueue_)),
      whisperViews_(std::make_shared<HeadlessProfileWhisperViewFactory>(trace)),
      shareSheets_(std::make_shared<HeadlessProfileShareViewFactory>(trace)),
      photoViewers_(std::make_shared<HeadlessInstagramPhotoViewerViewFactory>(trace)),
      instagram_(makeInstagramSection(scenario, trace)),
      instagramCollectionPlugin_(std::make_shared<StandInInstagramCollectionPlugin>(instagram_))
{}

StandInSectionBuilder* HeadlessHost::section(ProfileSectionType type) const
{
    return type == ProfileSectionType::instagram ? instagram_.get() : nullptr;
}

} // namespace zeruv::cli
