/*
 * Keeps the host's main queue, localizer and locale, and for each makeView() joins them with the
 * screen's inputs into a dependency for a new ProfileDetailViewController.
 */
#include "profile_detail/view/qt/profile_detail_qt_view_factory.h"

#include <utility>

#include "profile_detail/view/qt/profile_detail_view_controller.h"

namespace zeruv {

ProfileDetailQtViewFactory::ProfileDetailQtViewFactory(std::shared_ptr<MainQueue> mainQueue,
                                                       std::shared_ptr<const Localizer> localizer, icu::Locale locale)
    : mainQueue_(std::move(mainQueue)), localizer_(std::move(localizer)), locale_(std::move(locale))
{}

std::shared_ptr<ProfileDetailView> ProfileDetailQtViewFactory::makeView(ProfileDetailViewInputs inputs)
{
    // `inputs` is taken by value, so its members are moved out; the cast does no checking, and
    // `viewState` becomes the publisher the controller subscribes to while on screen.
    return std::make_shared<ProfileDetailViewController>(
        ProfileDetailQtViewDependency{
            .mainQueue = mainQueue_,
            .localizer = localizer_,
            .locale = locale_,
            .vov = std::move(inputs.vov),
            .isDeprecatedDesignSystemCoverageEnabled = inputs.isDeprecatedDesignSystemCoverageEnabled,
            .themeConfig = std::move(inputs.themeConfig),
            .tapActions = std::move(inputs.actions),
            .motion = std::move(inputs.motion),
        },
        std::static_pointer_cast<PhotoCarouselView>(inputs.pageView.view()), std::move(inputs.viewState));
}

} // namespace zeruv
