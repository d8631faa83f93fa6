/*
 * Serves the profile detail screens every dependency from one ProfileDetailHostServices record,
 * which is checked once in the constructor. Each override returns the matching field as stored:
 * the view factories, the modal window, the navigator, the report builders and the gamepad builder
 * come from the nested presentation group, and everything else from the top level. The record is
 * const, so repeated calls return the same objects. Every shared pointer returned here was listed
 * by the constructor's check and so is never null.
 */
#pragma once

#include "adapters/host_kit/profile_detail_host_services.h"
#include "profile_detail/builder/profile_detail_dependency.h"

namespace zeruv {

// The screens' dependency served from one record of the host's services. Throws
// std::invalid_argument naming the first service that is missing.
class ProfileDetailHostDependency final : public ProfileDetailDependency {
public:
    // Takes the record by value and validates it. On std::invalid_argument no dependency exists,
    // so a caller gets either a complete one or none.
    explicit ProfileDetailHostDependency(ProfileDetailHostServices services);

    // What it serves.
    const ProfileDetailHostServices& services() const { return services_; }

    // Each getter hands out a copy of the stored shared pointer, sharing ownership with the record
    // rather than transferring it.
    std::shared_ptr<AnalyticsService> analyticsService() const override { return services_.analyticsService; }
    std::shared_ptr<ConfigProtocol> configService() const override { return services_.configService; }
    // A host with a fixed window can pass FixedAppService here.
    std::shared_ptr<AppService> appService() const override { return services_.appService; }
    std::shared_ptr<ProfileDetailDataManager> profileDetailDataManager() const override
    {
        return services_.profileDetailDataManager;
    }
    // Returned by value as stored; the constructor does not check it.
    CurrentValueSubject<User> currentUserSubject() const override { return services_.currentUserSubject; }
    // Must be non-null even when the host attaches no report files; NoReportAttachments meets that
    // by completing with no attachments on the main queue.
    std::shared_ptr<FileManager> fileManager() const override { return services_.fileManager; }
    std::shared_ptr<MainQueue> mainQueue() const override { return services_.mainQueue; }
    std::shared_ptr<TranslationBundle> translationBundle() const override { return services_.translationBundle; }
    // FixedWhisperSuppressionProvider answers one fixed choice here.
    std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider() const override
    {
        return services_.whisperSuppressionProvider;
    }
    std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager() const override
    {
        // InMemoryHostRecords::serve fills this in one step, together with the bio manager, the
        // anthem manager and both share managers.
        return services_.profileDetailInfoDataManager;
    }
    std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager() const override
    {
        return services_.profileDetailBioDataManager;
    }
    // A pointer to const, so the screens can read the clock but cannot change it through this
    // getter.
    std::shared_ptr<const ClockProtocol> clock() const override { return services_.clock; }
    std::shared_ptr<ProfileDetailAnthemDataManager> profileDetailAnthemDataManager() const override
    {
        return services_.profileDetailAnthemDataManager;
    }
    std::shared_ptr<ImageService> imageService() const override { return services_.imageService; }
    std::shared_ptr<AudioAVPlayerServiceFactory> audioAVPlayerServiceFactory() const override
    {
        return services_.audioAVPlayerServiceFactory;
    }
    std::shared_ptr<CurrentUserProfileInterestsDataManager> currentUserProfileInterestsDataManager() const override
    {
        return services_.currentUserProfileInterestsDataManager;
    }
    std::shared_ptr<CurrentUserExperiencesSeriesDataManager> currentUserExperiencesSeriesDataManager() const override
    {
        return services_.currentUserExperiencesSeriesDataManager;
    }
    std::shared_ptr<ProfileShareUserDataManager> profileShareUserDataManager() const override
    {
        return services_.profileShareUserDataManager;
    }
    std::shared_ptr<ProfileShareCurrentUserDataManager> profileShareCurrentUserDataManager() const override
    {
        return services_.profileShareCurrentUserDataManager;
    }

    // The locale is a value: the constructor does not check it, and each call copies it out.
    icu::Locale locale() const override { return services_.locale; }
    std::shared_ptr<const icu::Calendar> calendar() const override { return services_.calendar; }
    std::shared_ptr<const icu::TimeZone> timeZone() const override { return services_.timeZone; }
    std::shared_ptr<const Localizer> localizer() const override { return services_.localizer; }

    std::shared_ptr<const VOV> vov() const override { return services_.vov; }
    // A plain flag read from the record; no check applies to it.
    bool isDeprecatedDesignSystemCoverageEnabled() const override
    {
        return services_.isDeprecatedDesignSystemCoverageEnabled;
    }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return services_.themeConfig; }
    // NoThemeContext satisfies the non-null check for a host with no themes; its observation
    // returns an empty cancellable.
    std::shared_ptr<ThemeContextProtocol> themeContext() const override { return services_.themeContext; }
    // FixedGamepadStyleProvider serves one style for the whole run.
    std::shared_ptr<const GamepadStyleDataProvider> gamepadStyleDataProvider() const override
    {
        return services_.gamepadStyleDataProvider;
    }

    std::shared_ptr<TapActionService> tapActionService() const override { return services_.tapActionService; }
    std::shared_ptr<const MotionSettings> motionSettings() const override { return services_.motionSettings; }
    // From here down, except for instagramCollectionPlugin, the getters read the nested
    // presentation group, which the constructor checks under presentation. names.
    std::shared_ptr<ProfileDetailViewFactory> profileDetailViewFactory() const override
    {
        return services_.presentation.profileDetailViewFactory;
    }
    std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const override
    {
        return services_.presentation.profileInfoViewFactory;
    }
    std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const override
    {
        return services_.presentation.profileBioViewFactory;
    }
    std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory() const override
    {
        return services_.presentation.profileAnthemViewFactory;
    }
    std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const override
    {
        return services_.presentation.spotifyViewFactory;
    }
    std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const override
    {
        return services_.presentation.profileInterestsViewFactory;
    }
    std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const override
    {
        return services_.presentation.profileExperiencesViewFactory;
    }
    std::shared_ptr<InstagramPhotoViewerViewFactory> instagramPhotoViewerViewFactory() const override
    {
        return services_.presentation.instagramPhotoViewerViewFactory;
    }
    std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory() const override
    {
        return services_.presentation.profileTaglineViewFactory;
    }
    std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const override
    {
        return services_.presentation.profileWhisperViewFactory;
    }
    std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory() const override
    {
        return services_.presentation.profileShareViewFactory;
    }
    std::shared_ptr<ModalWindow> modalWindow() const override { return services_.presentation.modalWindow; }
    std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const override
    {
        return services_.presentation.viewControllableNavigator;
    }

    std::shared_ptr<UserReportBuilder> userReportBuilder() const override
    {
        return services_.presentation.userReportBuilder;
    }
    std::shared_ptr<ReportingViewControllableFactory> reportingViewControllableFactory() const override
    {
        return services_.presentation.reportingViewControllableFactory;
    }
    // Read from the top level, not from presentation. NoInstagramCollection passes the check while
    // creating no section.
    std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const override
    {
        return services_.instagramCollectionPlugin;
    }
    std::shared_ptr<GamepadModuleBridgingBuilder> gamepadBuilder() const override
    {
        return services_.presentation.gamepadBuilder;
    }

private:
    // Const and set only through complete in the constructor, so the validation cannot be undone
    // later.
    const ProfileDetailHostServices services_;
};

} // namespace zeruv
