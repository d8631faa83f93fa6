#pragma once

#include <memory>

#include "audio/anthem/profile_anthem_view_factory.h"
#include "audio/spotify/spotify_view_factory.h"
#include "experiences/profile_experiences_view_factory.h"
#include "host/gamepad/gamepad_module_bridging_builder.h"
#include "host/navigation/modal_window.h"
#include "host/navigation/view_controllable_navigator.h"
#include "host/reporting/reporting_view_controllable_factory.h"
#include "host/reporting/user_report_builder.h"
#include "interests/profile_interests_view_factory.h"
#include "profile_detail/view/profile_detail_view_factory.h"
#include "profile_info/section/profile_info_view_factory.h"
#include "sections/bio/profile_bio_view_factory.h"
#include "sections/instagram/instagram_photo_viewer_view_factory.h"
#include "sections/share/profile_share_view_factory.h"
#include "sections/tagline/profile_tagline_view_factory.h"
#include "sections/whisper/profile_whisper_view_factory.h"

namespace zeruv {

// How the screens are shown: the views of the screen and of every section, the presentation of
// modal screens, and the toolkit's parts from other modules (the reporting screen, the
// action-button row). A view toolkit makes them all together (qtPresentation() for Qt).
struct ProfileDetailPresentation {
    std::shared_ptr<ProfileDetailViewFactory> profileDetailViewFactory;
    std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory;
    std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory;
    std::shared_ptr<ProfileAnthemViewFactory> profileAnthemViewFactory;
    std::shared_ptr<SpotifyViewFactory> spotifyViewFactory;
    std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory;
    std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory;
    std::shared_ptr<InstagramPhotoViewerViewFactory> instagramPhotoViewerViewFactory;
    std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory;
    std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory;
    std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory;
    std::shared_ptr<ModalWindow> modalWindow;
    std::shared_ptr<ViewControllableNavigator> viewControllableNavigator;
    std::shared_ptr<UserReportBuilder> userReportBuilder;
    std::shared_ptr<ReportingViewControllableFactory> reportingViewControllableFactory;
    std::shared_ptr<GamepadModuleBridgingBuilder> gamepadBuilder;
};

} // namespace zeruv
