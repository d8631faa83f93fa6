/*
 * Checks a host's services record before ProfileDetailHostDependency keeps it. The constructor
 * passes the record through complete, which asks missingService for the first null pointer in a
 * fixed table and throws std::invalid_argument naming it; otherwise the record comes back
 * unchanged. Only pointer fields are checked: value fields such as locale, currentUserSubject and
 * the design-system flag pass as given.
 */
#include "adapters/host_kit/profile_detail_host_dependency.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace zeruv {

namespace {

// The first service `services` lacks, by its field's name.
std::optional<std::string_view> missingService(const ProfileDetailHostServices& services)
{
    // A short alias for the presentation group, read by the presentation. entries below.
    const auto& views = services.presentation;
    // Order matters because only the first absent entry is reported: with both analyticsService
    // and clock null, the error names analyticsService. Names follow the field paths, with
    // presentation. for the nested group. A field of the record is not checked unless it is listed
    // here.
    const std::pair<std::string_view, bool> given[] = {
        {"analyticsService", services.analyticsService != nullptr},
        {"profileDetailDataManager", services.profileDetailDataManager != nullptr},
        {"profileDetailInfoDataManager", services.profileDetailInfoDataManager != nullptr},
        {"profileDetailBioDataManager", services.profileDetailBioDataManager != nullptr},
        {"profileDetailAnthemDataManager", services.profileDetailAnthemDataManager != nullptr},
        {"profileShareUserDataManager", services.profileShareUserDataManager != nullptr},
        {"audioAVPlayerServiceFactory", services.audioAVPlayerServiceFactory != nullptr},
        {"presentation.profileDetailViewFactory", views.profileDetailViewFactory != nullptr},
        {"presentation.profileInfoViewFactory", views.profileInfoViewFactory != nullptr},
        {"presentation.profileBioViewFactory", views.profileBioViewFactory != nullptr},
        {"presentation.profileAnthemViewFactory", views.profileAnthemViewFactory != nullptr},
        {"presentation.spotifyViewFactory", views.spotifyViewFactory != nullptr},
        {"presentation.profileInterestsViewFactory", views.profileInterestsViewFactory != nullptr},
        {"presentation.profileExperiencesViewFactory", views.profileExperiencesViewFactory != nullptr},
        {"presentation.instagramPhotoViewerViewFactory", views.instagramPhotoViewerViewFactory != nullptr},
        {"presentation.profileTaglineViewFactory", views.profileTaglineViewFactory != nullptr},
        {"presentation.profileWhisperViewFactory", views.profileWhisperViewFactory != nullptr},
        {"presentation.profileShareViewFactory", views.profileShareViewFactory != nullptr},
        {"presentation.modalWindow", views.modalWindow != nullptr},
        {"presentation.viewControllableNavigator", views.viewControllableNavigator != nullptr},
        {"presentation.userReportBuilder", views.userReportBuilder != nullptr},
        {"presentation.reportingViewControllableFactory", views.reportingViewControllableFactory != nullptr},
        {"presentation.gamepadBuilder", views.gamepadBuilder != nullptr},
        {"mainQueue", services.mainQueue != nullptr},
        {"fileManager", services.fileManager != nullptr},
        {"currentUserProfileInterestsDataManager", services.currentUserProfileInterestsDataManager != nullptr},
        {"currentUserExperiencesSeriesDataManager", services.currentUserExperiencesSeriesDataManager != nullptr},
        {"configService", services.configService != nullptr},
        {"appService", services.appService != nullptr},
        {"clock", services.clock != nullptr},
        {"imageService", services.imageService != nullptr},
        {"whisperSuppressionProvider", services.whisperSuppressionProvider != nullptr},
        {"profileShareCurrentUserDataManager", services.profileShareCurrentUserDataManager != nullptr},
        {"timeZone", services.timeZone != nullptr},
        {"calendar", services.calendar != nullptr},
        {"translationBundle", services.translationBundle != nullptr},
        {"localizer", services.localizer != nullptr},
        {"vov", services.vov != nullptr},
        {"themeConfig", services.themeConfig != nullptr},
        {"themeContext", services.themeContext != nullptr},
        {"gamepadStyleDataProvider", services.gamepadStyleDataProvider != nullptr},
        {"tapActionService", services.tapActionService != nullptr},
        {"motionSettings", services.motionSettings != nullptr},
        {"instagramCollectionPlugin", services.instagramCollectionPlugin != nullptr},
    };
    // Returns the name as a view into its string literal, which lives for the whole program and so
    // outlives this table.
    for (const auto& [name, present] : given) {
        if (!present) return name;
    }
    // Every listed service is present.
    return std::nullopt;
}

// `services`, when it lacks nothing.
ProfileDetailHostServices complete(ProfileDetailHostServices services)
{
    // With mainQueue null, for example, the message reads "the profile detail host services lack
    // mainQueue".
    if (const auto missing = missingService(services)) {
        throw std::invalid_argument("the profile detail host services lack " + std::string(*missing));
    }
    // The by-value parameter is moved out as the result.
    return services;
}

} // namespace

// Validation runs in the member initializer, so a throw leaves no object constructed and services_
// can stay const.
ProfileDetailHostDependency::ProfileDetailHostDependency(ProfileDetailHostServices services)
    : services_(complete(std::move(services)))
{}

} // namespace zeruv
