/*
 * Builds the profile detail module's Qt presentation in one call: every view factory, the alert
 * window, the modal navigator, the report builder, the reporting container factory and the gamepad
 * builder, each made fresh. All the objects that take a queue are built with the services' one
 * main queue. The alert window and the navigator sit over the same window, so alerts and presented
 * screens stack on it. services is read only during this call.
 */
#include "adapters/qt/presentation/qt_presentation.h"

#include <utility>

#include "adapters/qt/gamepad/qt_gamepad_builder.h"
#include "adapters/qt/navigation/qt_modal_window.h"
#include "adapters/qt/navigation/qt_view_controllable_navigator.h"
#include "adapters/qt/reporting/qt_reporting_view_controllable_factory.h"
#include "adapters/qt/reporting/qt_user_report_builder.h"
#include "audio/anthem/qt/profile_anthem_view_controller_factory.h"
#include "audio/spotify/qt/spotify_view_controller_factory.h"
#include "experiences/qt/profile_experiences_qt_view_factory.h"
#include "interests/qt/profile_interests_qt_view_factory.h"
#include "profile_detail/view/qt/profile_detail_qt_view_factory.h"
#include "profile_info/qt/profile_info_qt_view_factory.h"
#include "sections/bio/qt/profile_bio_qt_view_factory.h"
#include "sections/instagram/qt/instagram_photo_viewer_qt_view_factory.h"
#include "sections/share/qt/profile_share_qt_view_factory.h"
#include "sections/tagline/qt/profile_tagline_qt_view_factory.h"
#include "sections/whisper/qt/profile_whisper_qt_view_factory.h"

namespace zeruv {

ProfileDetailPresentation qtPresentation(const ProfileDetailHostServices& services, QWidget& window,
                                         std::shared_ptr<ShareActivityProvider> shareActivities)
{
    // A reference to the services' queue, so every object below is built with the same one.
    const auto& queue = services.mainQueue;
    // Designated initializers follow the declaration order of ProfileDetailPresentation, as C++
    // requires. Only the share factory receives shareActivities, moved in. Only the navigator gets
    // motionSettings, so reduced motion changes presented screens but not alerts. The reporting
    // container factory takes nothing at all.
    return ProfileDetailPresentation{
        .profileDetailViewFactory =
            std::make_shared<ProfileDetailQtViewFactory>(queue, services.localizer, services.locale),
        .profileInfoViewFactory = std::make_shared<ProfileInfoQtViewFactory>(queue),
        .profileBioViewFactory = std::make_shared<ProfileBioQtViewFactory>(queue),
        .profileAnthemViewFactory = std::make_shared<ProfileAnthemViewControllerFactory>(queue),
        .spotifyViewFactory = std::make_shared<SpotifyViewControllerFactory>(queue),
        .profileInterestsViewFactory = std::make_shared<ProfileInterestsQtViewFactory>(queue),
        .profileExperiencesViewFactory = std::make_shared<ProfileExperiencesQtViewFactory>(queue),
        .instagramPhotoViewerViewFactory = std::make_shared<InstagramPhotoViewerQtViewFactory>(queue),
        .profileTaglineViewFactory = std::make_shared<ProfileTaglineQtViewFactory>(queue),
        .profileWhisperViewFactory = std::make_shared<ProfileWhisperQtViewFactory>(queue),
        .profileShareViewFactory =
            std::make_shared<ProfileShareQtViewFactory>(queue, std::move(shareActivities), services.imageService),
        .modalWindow = std::make_shared<QtModalWindow>(window, queue),
        .viewControllableNavigator =
            std::make_shared<QtViewControllableNavigator>(window, queue, services.motionSettings),
        .userReportBuilder = std::make_shared<QtUserReportBuilder>(queue),
        .reportingViewControllableFactory = std::make_shared<QtReportingViewControllableFactory>(),
        .gamepadBuilder = std::make_shared<QtGamepadBuilder>(queue, services.vov),
    };
}

} // namespace zeruv
