#pragma once

#include <memory>

#include "adapters/host_kit/in_memory_anthem_data_manager.h"
#include "adapters/host_kit/in_memory_bio_data_manager.h"
#include "adapters/host_kit/in_memory_info_data_manager.h"
#include "adapters/host_kit/in_memory_share_data_managers.h"
#include "adapters/host_kit/viewer_storage.h"
#include "cli/host/recording_navigator.h"
#include "cli/host/scripted_profile_detail_data_manager.h"
#include "cli/scenario/scenario.h"
#include "cli/standins/stand_in_children.h"
#include "cli/standins/stand_in_section_builder.h"
#include "cli/trace/trace_writer.h"
#include "cli/view/headless_audio_view_factory.h"
#include "cli/view/headless_instagram_photo_viewer_view.h"
#include "cli/view/headless_profile_share_view.h"
#include "cli/view/headless_profile_tagline_view.h"
#include "cli/view/headless_profile_whisper_view.h"
#include "cli/view/headless_section_view_factory.h"
#include "cli/view/headless_view_factory.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/app_kit/fixed_motion_settings.h"
#include "host/app_kit/immediate_tap_action_service.h"
#include "host/config/in_memory_config_service.h"
#include "profile_detail/builder/profile_detail_dependency.h"

namespace zeruv::cli {

// The host application around the screen in a headless run: in-memory services set up from the
// scenario, the viewer's stored data in memory, players of the scenario's previews on the virtual
// clock, recording presentation, and stand-ins for the parts the module does not make itself. Everything it writes goes
// to `trace`, which must outlive it.
class HeadlessHost final : public ProfileDetailDependency {
public:
    HeadlessHost(const Scenario& scenario, TraceWriter& trace, std::shared_ptr<ManualMainQueue> mainQueue);

    std::shared_ptr<AnalyticsService> analyticsService() const override { return analyticsService_; }
    std::shared_ptr<ConfigProtocol> configService() const override { return configService_; }
    std::shared_ptr<AppService> appService() const override { return appService_; }
    std::shared_ptr<ProfileDetailDataManager> profileDetailDataManager() const override { return dataManager_; }
    CurrentValueSubject<User> currentUserSubject() const override { return currentUser_; }
    std::shared_ptr<FileManager> fileManager() const override { return fileManager_; }
    std::shared_ptr<MainQueue> mainQueue() const override { return mainQueue_; }
    std::shared_ptr<TranslationBundle> translationBundle() const override { return translationBundle_; }
    std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider() const override
    {
        return whisperSuppressionProvider_;
    }
    std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager() const override
    {
        return infoDataManager_;
    }
    std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager() const override
    {
        return bioDataManager_;
    }
    std::shared_ptr<const ClockProtocol> clock() const override { return clock_; }
    std::shared_ptr<ProfileDetailAnthemDataManager> profileDetailAnthemDataManager() const override
    {
        return anthemDataManager_;
    }
    std::shared_ptr<ImageService> imageService() const override { return imageService_; }
    std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory() const override { return players_; }
    std::shared_ptr<CurrentUserProfileInterestsDataManager> currentUserProfileInterestsDataManager() const override
    {
        return viewerInterests_;
    }
    std::shared_ptr<CurrentUserExperiencesSeriesDataManager> currentUserExperiencesSeriesDataManager() const override
    {
        return viewerSeries_;
    }
    std::shared_ptr<ProfileShareUserDataManager> profileShareUserDataManager() const override
    {
        return shareUserDataManager_;
    }
    std::shared_ptr<ProfileShareCurrentUserDataManager> profileShareCurrentUserDataManager() const override
    {
        return shareCurrentUserDataManager_;
    }

    icu::Locale locale() const override { return locale_; }
    std::shared_ptr<const icu::Calendar> calendar() const override { return calendar_; }
    std::shared_ptr<const icu::TimeZone> timeZone() const override { return timeZone_; }
    std::shared_ptr<const Localizer> localizer() const override { return localizer_; }

    std::shared_ptr<const VOV> vov() const override { return vov_; }
    bool isDeprecatedDesignSystemCoverageEnabled() const override { return false; }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return themeConfig_; }
    std::shared_ptr<ThemeContextProtocol> themeContext() const override { return themeContext_; }
    std::shared_ptr<const GamepadStyleDataProvider> gamepadStyleDataProvider() const override
    {
        return gamepadStyleDataProvider_;
    }

    std::shared_ptr<TapActionService> tapActionService() const override { return tapActions_; }
    std::shared_ptr<const MotionSettings> motionSettings() const override { return motion_; }
    std::shared_ptr<ProfileDetailViewFactory> profileDetailViewFactory() const override { return viewFactory_; }
    std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const override { return sectionViewFactory_; }
    std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const override { return sectionViewFactory_; }
    std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory() const override { return audioViewFactory_; }
    std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const override { return audioViewFactory_; }
    std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const override
    {
        return sectionViewFactory_;
    }
    std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const override
    {
        return sectionViewFactory_;
    }
    std::shared_ptr<ModalWindow> modalWindow() const override { return modalWindow_; }
    std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const override { return navigator_; }

    std::shared_ptr<UserReportBuilder> userReportBuilder() const override { return userReportBuilder_; }
    std::shared_ptr<ReportingViewControllableFactory> reportingViewControllableFactory() const override
    {
        return reportingViewFactory_;
    }
    std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const override
    {
        return instagramCollectionPlugin_;
    }
    std::shared_ptr<GamepadModuleBridgingBuilder> gamepadBuilder() const override { return gamepadBuilder_; }

    std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory() const override { return taglineViews_; }
    std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const override { return whisperViews_; }
    std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory() const override { return shareSheets_; }
    std::shared_ptr<InstagramPhotoViewerViewFactory> instagramPhotoViewerViewFactory() const override
    {
        return photoViewers_;
    }

    // What the scenario drives directly.
    InMemoryConfigService& config() const { return *configService_; }
    ScriptedProfileDetailDataManager& dataManager() const { return *dataManager_; }
    InMemoryInfoDataManager& infoDataManager() const { return *infoDataManager_; }
    InMemoryBioDataManager& bioDataManager() const { return *bioDataManager_; }
    InMemoryAnthemDataManager& anthemDataManager() const { return *anthemDataManager_; }
    InMemoryShareUserDataManager& shareUserDataManager() const { return *shareUserDataManager_; }
    InMemoryShareCurrentUserDataManager& shareCurrentUserDataManager() const { return *shareCurrentUserDataManager_; }
    ViewerStorage& viewer() const { return *viewer_; }
    const HeadlessViewFactory& views() const { return *viewFactory_; }
    const HeadlessAudioViewFactory& audioViews() const { return *audioViewFactory_; }
    // The stand-in of a section the module does not make itself; null for the module's own and for
    // a stand-in the scenario does not offer.
    StandInSectionBuilder* section(ProfileSectionType type) const;
    const HeadlessProfileShareViewFactory& shareSheets() const { return *shareSheets_; }
    const StandInUserReportBuilder& reporting() const { return *userReportBuilder_; }
    const HeadlessInstagramPhotoViewerViewFactory& photoViewers() const { return *photoViewers_; }
    const StandInGamepadBuilder& actionButtons() const { return *gamepadBuilder_; }

private:
    const std::shared_ptr<ManualMainQueue> mainQueue_;
    const std::shared_ptr<AnalyticsService> analyticsService_;
    const std::shared_ptr<InMemoryConfigService> configService_;
    const std::shared_ptr<AppService> appService_;
    const std::shared_ptr<ScriptedProfileDetailDataManager> dataManager_;
    const std::shared_ptr<InMemoryInfoDataManager> infoDataManager_;
    const std::shared_ptr<InMemoryBioDataManager> bioDataManager_;
    const std::shared_ptr<InMemoryAnthemDataManager> anthemDataManager_;
    const std::shared_ptr<InMemoryShareUserDataManager> shareUserDataManager_;
    const std::shared_ptr<InMemoryShareCurrentUserDataManager> shareCurrentUserDataManager_;
    const std::shared_ptr<ImageService> imageService_;
    const std::shared_ptr<AudioAVPlayerServiceFactory> players_;
    const std::shared_ptr<ViewerStorage> viewer_;
    const std::shared_ptr<CurrentUserProfileInterestsDataManager> viewerInterests_;
    const std::shared_ptr<CurrentUserExperiencesSeriesDataManager> viewerSeries_;
    const std::shared_ptr<const ClockProtocol> clock_;
    const icu::Locale locale_;
    const std::shared_ptr<const icu::TimeZone> timeZone_;
    const std::shared_ptr<const icu::Calendar> calendar_;
    const CurrentValueSubject<User> currentUser_;
    const std::shared_ptr<FileManager> fileManager_;
    const std::shared_ptr<TranslationBundle> translationBundle_;
    const std::shared_ptr<const Localizer> localizer_;
    const std::shared_ptr<const VOV> vov_;
    const std::shared_ptr<const ProfileThemeConfig> themeConfig_;
    const std::shared_ptr<ThemeContextProtocol> themeContext_;
    const std::shared_ptr<const GamepadStyleDataProvider> gamepadStyleDataProvider_;
    const std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider_;
    // Nothing of the headless view animates or adds to a tap.
    const std::shared_ptr<TapActionService> tapActions_ = std::make_shared<ImmediateTapActionService>();
    const std::shared_ptr<const MotionSettings> motion_ = std::make_shared<FixedMotionSettings>(false);
    const std::shared_ptr<HeadlessViewFactory> viewFactory_;
    const std::shared_ptr<HeadlessSectionViewFactory> sectionViewFactory_;
    const std::shared_ptr<HeadlessAudioViewFactory> audioViewFactory_;
    const std::shared_ptr<ModalWindow> modalWindow_;
    const std::shared_ptr<RecordingNavigator> navigator_;
    const std::shared_ptr<StandInUserReportBuilder> userReportBuilder_;
    const std::shared_ptr<StandInReportingViewFactory> reportingViewFactory_;
    const std::shared_ptr<StandInGamepadBuilder> gamepadBuilder_;
    const std::shared_ptr<HeadlessProfileTaglineViewFactory> taglineViews_;
    const std::shared_ptr<HeadlessProfileWhisperViewFactory> whisperViews_;
    const std::shared_ptr<HeadlessProfileShareViewFactory> shareSheets_;
    const std::shared_ptr<HeadlessInstagramPhotoViewerViewFactory> photoViewers_;
    const std::shared_ptr<StandInSectionBuilder> instagram_; // null when not offered
    const std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin_;
};

} // namespace zeruv::cli
