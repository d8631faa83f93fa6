#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "adapters/host_kit/fixed_host_settings.h"
#include "adapters/host_kit/in_memory_anthem_data_manager.h"
#include "adapters/host_kit/in_memory_bio_data_manager.h"
#include "adapters/host_kit/in_memory_info_data_manager.h"
#include "adapters/host_kit/in_memory_share_data_managers.h"
#include "adapters/host_kit/viewer_storage.h"
#include "host/audio/audio_output.h"
#include "host/share/share_activity_provider.h"
#include "host/storage/value_store.h"
#include "profile_detail/builder/profile_detail_dependency.h"

class QWidget;

namespace zeruv {

class QtMainQueue;
class PhotoCarouselView;

struct QtHostSettings {
    // Where modal screens and alerts appear; must be set and outlive the host.
    QWidget* window = nullptr;
    std::string currentUserID = "viewer";
    icu::Locale locale = icu::Locale("en_US");
    std::string timeZone = "Etc/UTC";
    // The texts in the viewer's language.
    std::shared_ptr<TranslationBundle> translations;
    // Where the viewer's interests and series are kept.
    std::shared_ptr<ValueStore> viewerStore;
    // The targets the share sheet offers.
    std::shared_ptr<ShareActivityProvider> shareActivities;
    // Configuration switches by key.
    std::map<std::string, nlohmann::json, std::less<>> switches{};
    bool reducesMotion = false;
    AudioOutput audioOutput = AudioOutput::system;
    // Replace the device's own when set: the clock, images from files, analytics written to
    // standard error.
    std::shared_ptr<const ClockProtocol> clock{};
    std::shared_ptr<ImageService> images{};
    std::shared_ptr<AnalyticsService> analytics{};
    // The host's Instagram collection section; none when not set.
    std::shared_ptr<InstagramCollectionPlugin> instagramCollection{};
};

// The host application around the screen on the desktop: Qt views and presentation over the
// given window, GStreamer audio, images from files, the viewer's data in the given store, and the
// records of the profiles shown kept in memory, where the application publishes them from any
// thread. Lives on the Qt main thread.
class QtHost final : public ProfileDetailDependency {
public:
    explicit QtHost(QtHostSettings settings);
    ~QtHost() override;

    // The host's photo carousel for a screen (its page view), made on the main thread.
    std::shared_ptr<PhotoCarouselView> makePhotoCarousel() const;

    // What the application publishes for the profiles it shows.
    InMemoryInfoDataManager& infoRecords() const { return *infoDataManager_; }
    InMemoryBioDataManager& bioRecords() const { return *bioDataManager_; }
    InMemoryAnthemDataManager& anthemRecords() const { return *anthemDataManager_; }
    InMemoryShareUserDataManager& shareRecords() const { return *shareUserDataManager_; }
    InMemoryShareCurrentUserDataManager& shareViewer() const { return *shareCurrentUserDataManager_; }
    ViewerStorage& viewer() const { return *viewer_; }

    std::shared_ptr<AnalyticsService> analyticsService() const override { return analyticsService_; }
    std::shared_ptr<ConfigProtocol> configService() const override { return configService_; }
    std::shared_ptr<AppService> appService() const override { return appService_; }
    std::shared_ptr<ProfileDetailDataManager> profileDetailDataManager() const override { return dataManager_; }
    CurrentValueSubject<User> currentUserSubject() const override { return currentUser_; }
    std::shared_ptr<FileManager> fileManager() const override { return fileManager_; }
    std::shared_ptr<MainQueue> mainQueue() const override;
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
    std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const override { return infoViews_; }
    std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const override { return bioViews_; }
    std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory() const override { return anthemViews_; }
    std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const override { return spotifyViews_; }
    std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const override
    {
        return interestsViews_;
    }
    std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const override
    {
        return experiencesViews_;
    }
    std::shared_ptr<InstagramPhotoViewerViewFactory> instagramPhotoViewerViewFactory() const override
    {
        return photoViewerViews_;
    }
    std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory() const override { return taglineViews_; }
    std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const override { return whisperViews_; }
    std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory() const override { return shareViews_; }
    std::shared_ptr<ModalWindow> modalWindow() const override { return modalWindow_; }
    std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const override { return navigator_; }

    std::shared_ptr<UserReportBuilder> userReportBuilder() const override { return userReportBuilder_; }
    std::shared_ptr<ReportingViewControllableFactory> reportingViewControllableFactory() const override
    {
        return reportingViews_;
    }
    std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const override
    {
        return instagramCollectionPlugin_;
    }
    std::shared_ptr<GamepadModuleBridgingBuilder> gamepadBuilder() const override { return gamepadBuilder_; }

private:
    const std::shared_ptr<QtMainQueue> mainQueue_;
    const std::shared_ptr<AnalyticsService> analyticsService_;
    const std::shared_ptr<ConfigProtocol> configService_;
    const std::shared_ptr<AppService> appService_;
    const std::shared_ptr<ProfileDetailDataManager> dataManager_;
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
    const std::shared_ptr<ThemeContextProtocol> themeContext_ = std::make_shared<NoThemeContext>();
    const std::shared_ptr<const GamepadStyleDataProvider> gamepadStyleDataProvider_ =
        std::make_shared<FixedGamepadStyleProvider>(GamepadStyle::filled);
    const std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider_ =
        std::make_shared<FixedWhisperSuppressionProvider>(false);
    const std::shared_ptr<TapActionService> tapActions_;
    const std::shared_ptr<const MotionSettings> motion_;
    const std::shared_ptr<ProfileDetailViewFactory> viewFactory_;
    const std::shared_ptr<ProfileInfoViewFactory> infoViews_;
    const std::shared_ptr<ProfileBioViewFactory> bioViews_;
    const std::shared_ptr<ProfileAnthemViewFactory> anthemViews_;
    const std::shared_ptr<SpotifyViewFactory> spotifyViews_;
    const std::shared_ptr<ProfileInterestsViewFactory> interestsViews_;
    const std::shared_ptr<ProfileExperiencesViewFactory> experiencesViews_;
    const std::shared_ptr<InstagramPhotoViewerViewFactory> photoViewerViews_;
    const std::shared_ptr<ProfileTaglineViewFactory> taglineViews_;
    const std::shared_ptr<ProfileWhisperViewFactory> whisperViews_;
    const std::shared_ptr<ProfileShareViewFactory> shareViews_;
    const std::shared_ptr<ModalWindow> modalWindow_;
    const std::shared_ptr<ViewControllableNavigator> navigator_;
    const std::shared_ptr<UserReportBuilder> userReportBuilder_;
    const std::shared_ptr<ReportingViewControllableFactory> reportingViews_;
    const std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin_;
    const std::shared_ptr<GamepadModuleBridgingBuilder> gamepadBuilder_;
};

} // namespace zeruv
