#pragma once

#include <memory>

#include "foundations/streams/any_publisher.h"
#include "host/style/vov.h"
#include "profile_info/section/profile_info_analytics.h"
#include "profile_info/section/profile_info_presentable.h"
#include "profile_info/section/profile_info_view_controllable.h"
#include "profile_info/section/profile_info_view_state.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// One view of the identity section in its two roles; both point to the same object.
struct ProfileInfoView {
    std::shared_ptr<ProfileInfoPresentable> presentable;
    std::shared_ptr<ProfileInfoViewControllable> viewControllable;
};

// Makes the identity section's view; supplied by the host, which chooses the toolkit.
class ProfileInfoViewFactory {
public:
    virtual ~ProfileInfoViewFactory() = default;

    // A view for one section:
    // - `vov`, `isDeprecatedDesignSystemCoverageEnabled`: design tokens (flag on) or fixed fonts and
    //   the colours of `themeConfig` (flag off);
    // - `viewState`: what to render. It delivers on the thread of the host's info data manager; a
    //   view bound to one thread must move it there.
    virtual ProfileInfoView makeView(std::shared_ptr<ProfileInfoAnalytics> analytics, std::shared_ptr<const VOV> vov,
                                     bool isDeprecatedDesignSystemCoverageEnabled,
                                     std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                     AnyPublisher<ProfileInfoViewState> viewState) = 0;
};

} // namespace zeruv
