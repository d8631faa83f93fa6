#pragma once

#include <memory>
#include <optional>

#include "foundations/streams/any_publisher.h"
#include "host/app_kit/motion_settings.h"
#include "host/app_kit/tap_action_service.h"
#include "host/style/vov.h"
#include "host/view_handle.h"
#include "profile_detail/analytics/profile_detail_analytics.h"
#include "profile_detail/context/profile_detail_view_state.h"
#include "profile_detail/view/profile_detail_view.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// What the screen hands its view. None of the pointers is null.
struct ProfileDetailViewInputs {
    // Runs the taps of the view's own controls.
    std::shared_ptr<TapActionService> actions;
    // Style: design tokens (flag on) or fixed fonts and the theme's colours (flag off).
    std::shared_ptr<const VOV> vov;
    bool isDeprecatedDesignSystemCoverageEnabled;
    std::shared_ptr<const ProfileThemeConfig> themeConfig;
    // Read as each animation of the view starts.
    std::shared_ptr<const MotionSettings> motion;
    // The screen's analytics, for the events the view sends itself.
    std::shared_ptr<ProfileDetailAnalytics> analytics;
    // The host's photo carousel, placed at the top of the page.
    ViewHandle pageView;
    // What to render, absent until the screen knows its profile and configuration. It may deliver
    // on any thread; a view bound to one thread must move it there.
    AnyPublisher<std::optional<ProfileDetailViewState>> viewState;
};

// Makes the screen's view; supplied by the host, which chooses the toolkit (a widget view in
// apps, a recording view in the headless runner and tests).
class ProfileDetailViewFactory {
public:
    virtual ~ProfileDetailViewFactory() = default;

    // A view for one screen. Its receiver is set once the screen's logic exists.
    virtual std::shared_ptr<ProfileDetailView> makeView(ProfileDetailViewInputs inputs) = 0;
};

} // namespace zeruv
