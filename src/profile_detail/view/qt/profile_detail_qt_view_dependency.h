#pragma once

#include <memory>

#include <unicode/locid.h>

#include "foundations/streams/main_queue.h"
#include "host/app_kit/motion_settings.h"
#include "host/app_kit/tap_action_service.h"
#include "host/localization/localizer.h"
#include "host/style/vov.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// What a profile screen's Qt view is made with: the host's platform and what the screen hands its
// view. None may be null.
struct ProfileDetailQtViewDependency {
    // The queue of the thread the widgets live on.
    std::shared_ptr<MainQueue> mainQueue;
    // The share button's text, in the viewer's language, and the locale that upper-cases the
    // name in it.
    std::shared_ptr<const Localizer> localizer;
    icu::Locale locale;
    // Style: design tokens (flag on) or fixed fonts and the theme's colours (flag off).
    std::shared_ptr<const VOV> vov;
    bool isDeprecatedDesignSystemCoverageEnabled = false;
    std::shared_ptr<const ProfileThemeConfig> themeConfig;
    // Runs the close button's tap.
    std::shared_ptr<TapActionService> tapActions;
    // Read as each animation of the screen starts.
    std::shared_ptr<const MotionSettings> motion;
};

} // namespace zeruv
