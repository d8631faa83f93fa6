/*
 * Builds the Qt bio view as one controller, made from the analytics, tokens, flag, theme and view
 * states. That one controller is returned in both slots of the view, the presentable and the view
 * controllable, so both roles share one object.
 */
#include "sections/bio/qt/profile_bio_qt_view_factory.h"

#include <utility>

#include "sections/bio/qt/profile_bio_view_controller.h"

namespace zeruv {

ProfileBioView ProfileBioQtViewFactory::makeView(std::shared_ptr<ProfileBioAnalytics> analytics,
                                                 std::shared_ptr<const VOV> vov,
                                                 bool isDeprecatedDesignSystemCoverageEnabled,
                                                 std::shared_ptr<const ProfileThemeConfig> themeConfig,
                                                 AnyPublisher<ProfileBioViewState> viewState)
{
    auto controller = std::make_shared<ProfileBioViewController>(std::move(analytics), std::move(vov),
                                                                 isDeprecatedDesignSystemCoverageEnabled,
                                                                 std::move(themeConfig), std::move(viewState));
    return {controller, controller};
}

} // namespace zeruv
