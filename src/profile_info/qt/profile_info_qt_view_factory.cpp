/*
 * Builds the profile info section's view. One controller gets the analytics, design values, flag,
 * theme, state stream and a default icon renderer, and it fills both fields of the returned view.
 */
#include "profile_info/qt/profile_info_qt_view_factory.h"

#include <utility>

#include "profile_info/qt/profile_info_view_controller.h"

namespace zeruv {

ProfileInfoView ProfileInfoQtViewFactory::makeView(std::shared_ptr<ProfileInfoAnalytics> analytics,
                                                   std::shared_ptr<const VOV> vov,
                                                   bool isDeprecatedDesignSystemCoverageEnabled,
                                                   std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                                   AnyPublisher<ProfileInfoViewState> viewState)
{
    auto controller = std::make_shared<ProfileInfoViewController>(
        std::move(analytics), std::move(vov), isDeprecatedDesignSystemCoverageEnabled, std::move(themeConfig),
        std::move(viewState), RenderInfoAttributeIconAction());
    // Both fields share one controller, so it lives as long as either field holds it.
    return {controller, controller};
}

} // namespace zeruv
