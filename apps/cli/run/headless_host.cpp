/*
 * Builds a headless run's host from a scenario. The constructor makes, once each, the config
 * service, data managers, viewer storage, view factories and section builders that the runner
 * reaches through the accessors. makeDependency hands those same objects to the screen, so what
 * the runner drives is what the screen uses.
 */
#include "cli/run/headless_host.h"

#include <utility>

#include "adapters/host_kit/fixed_host_settings.h"
#include "cli/host/recording_file_manager.h"
#include "cli/host/recording_modal_window.h"
#include "cli/host/recording_navigator.h"
#include "cli/host/table_translation_bundle.h"
#include "cli/host/tracing_analytics_service.h"
#include "cli/host/virtual_audio_player_service.h"
#include "cli/host/virtual_clock.h"
#include "cli/standins/stand_in_instagram_collection_plugin.h"
#include "cli/view/headless_profile_tagline_view.h"
#include "cli/view/headless_profile_whisper_view.h"
#include "cli/view/headless_section_view_factory.h"
#include "host/storage/in_memory_value_store.h"

namespace zeruv::cli {

namespace {

// A phone's width in points.
constexpr double windowWidth = 390;

// The Instagram section, when the scenario offers it.
std::shared_ptr<StandInSectionBuilder> makeInstagramSection(const Scenario& scenario, TraceWriter& trace)
{
    // Null when the scenario offers no instagram section; section() then returns null too.
    const auto given = scenario.sections.find(ProfileSectionType::instagram);
    if (given == scenario.sections.end()) return nullptr;
    return std::make_shared<StandInSectionBuilder>(trace, ProfileSectionType::instagram, given->second);
}

std::shared_ptr<InMemoryConfigService> makeConfigService(const Scenario& scenario)
{
    auto service = std::make_shared<InMemoryConfigService>();
    // Every switch of the scenario is set before the screen is built, so the first read already
    // sees it.
    for (const auto& [key, value] : scenario.switches) service->setValue(key, value);
    return service;
}

} // namespace

// Members start in declaration order, and dependency_ is declared last: makeDependency reads every
// other member, and mainQueue can be moved only here because the earlier view factories have
// already copied it. The viewer's storage starts on an empty in-memory store for the scenario's
// current user.
HeadlessHost::HeadlessHost(const Scenario& scenario, TraceWriter& trace, std::shared_ptr<ManualMainQueue> mainQueue)
    : configService_(makeConfigService(scenario)),
      dataManager_(std::make_shared<ScriptedProfileDetailDataManager>(trace)),
      viewer_(std::make_shared<ViewerStorage>(std::make_shared<InMemoryValueStore>(), scenario.host.currentUserID)),
      viewFactory_(std::make_shared<HeadlessViewFactory>(trace, mainQueue)),
      audioViewFactory_(std::make_shared<HeadlessAudioViewFactory>(trace, mainQueue)),
      userReportBuilder_(std::make_shared<StandInUserReportBuilder>(trace)),
      gamepadBuilder_(std::make_shared<StandInGamepadBuilder>(trace)),
      shareSheets_(std::make_shared<HeadlessProfileShareViewFactory>(trace)),
      photoViewers_(std::make_shared<HeadlessInstagramPhotoViewerViewFactory>(trace)),
      instagram_(makeInstagramSection(scenario, trace)),
      dependency_(makeDependency(scenario, trace, std::move(mainQueue)))
{}

std::shared_ptr<ProfileDetailHostDependency>
HeadlessHost::makeDependency(const Scenario& scenario, TraceWriter& trace,
                             std::shared_ptr<ManualMainQueue> mainQueue) const
{
    const auto& host = scenario.host;
    ProfileDetailHostServices services(mainQueue, host.currentUserID);
    services.analyticsService = std::make_shared<TracingAnalyticsService>(trace);
    // The same config service and data manager the runner drives through config() and
    // dataManager(), so switch changes and share-link answers reach the screen.
    services.configService = configService_;
    services.appService = std::make_shared<FixedAppService>(windowWidth, host.statusBarHeight);
    services.profileDetailDataManager = dataManager_;
    records_.serve(services);
    viewer_->serve(services);
    services.audioAVPlayerServiceFactory =
        std::make_shared<VirtualAudioPlayerServiceFactory>(trace, mainQueue, host.previews);
    // The clock reads host.clockStart at virtual time 0.
    services.clock = std::make_shared<VirtualClock>(host.clockStart, mainQueue);
    services.fileManager = std::make_shared<RecordingFileManager>(trace, mainQueue);
    services.whisperSuppressionProvider = std::make_shared<FixedWhisperSuppressionProvider>(host.suppressWhisper);
    services.setViewer(icu::Locale(host.locale.c_str()), host.timeZone,
                       std::make_shared<TableTranslationBundle>(host.translations));
    // instagram_ may be null here when the scenario offers no such section.
    services.instagramCollectionPlugin = std::make_shared<StandInInstagramCollectionPlugin>(instagram_);

    // One section view factory serves the info, bio, interests and experiences sections, and the
    // audio view factory serves both audio sections, so the runner finds the anthem view through
    // audioViews().
    const auto sectionViews = std::make_shared<HeadlessSectionViewFactory>(trace, mainQueue);
    // Factories kept as members are those the runner reaches through accessors; the others are
    // made here and held only by the presentation.
    services.presentation = ProfileDetailPresentation{
        .profileDetailViewFactory = viewFactory_,
        .profileInfoViewFactory = sectionViews,
        .profileBioViewFactory = sectionViews,
        .profileAnthemViewFactory = audioViewFactory_,
        .spotifyViewFactory = audioViewFactory_,
        .profileInterestsViewFactory = sectionViews,
        .profileExperiencesViewFactory = sectionViews,
        .instagramPhotoViewerViewFactory = photoViewers_,
        .profileTaglineViewFactory = std::make_shared<HeadlessProfileTaglineViewFactory>(trace, mainQueue),
        .profileWhisperViewFactory = std::make_shared<HeadlessProfileWhisperViewFactory>(trace),
        .profileShareViewFactory = shareSheets_,
        .modalWindow = std::make_shared<RecordingModalWindow>(trace),
        .viewControllableNavigator = std::make_shared<RecordingNavigator>(trace, mainQueue),
        .userReportBuilder = userReportBuilder_,
        .reportingViewControllableFactory = std::make_shared<StandInReportingViewFactory>(),
        .gamepadBuilder = gamepadBuilder_,
    };
    return std::make_shared<ProfileDetailHostDependency>(std::move(services));
}

StandInSectionBuilder* HeadlessHost::section(ProfileSectionType type) const
{
    // Only the instagram section has a builder here; every other type gives null.
    return type == ProfileSectionType::instagram ? instagram_.get() : nullptr;
}

} // namespace zeruv::cli
