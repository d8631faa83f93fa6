#include "audio/anthem/qt/profile_anthem_view_controller_factory.h"

#include "audio/anthem/qt/profile_anthem_view_controller.h"

namespace zeruv {

// The section sends no analytics of its own, and its colours are fixed or come from tokens, so the
// view needs neither the analytics nor the theme.
ProfileAnthemView
ProfileAnthemViewControllerFactory::makeView(std::shared_ptr<ProfileAnthemAnalytics> /*analytics*/,
                                             std::shared_ptr<ImageService> imageService, std::shared_ptr<const VOV> vov,
                                             bool isDeprecatedDesignSystemCoverageEnabled,
                                             std::shared_ptr<const ProfileThemeConfig> /*themeConfig*/,
                                             AnyPublisher<std::optional<ProfileAnthemViewState>> viewState)
{
    auto controller = std::make_shared<ProfileAnthemViewController>(
        std::move(imageService), std::move(vov), isDeprecatedDesignSystemCoverageEnabled, std::move(viewState));
    return {controller, controller};
}

} // namespace zeruv
