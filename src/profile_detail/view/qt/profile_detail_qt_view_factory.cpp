#include "profile_detail/view/qt/profile_detail_qt_view_factory.h"

#include <utility>

#include "profile_detail/view/qt/profile_detail_view_controller.h"

namespace zeruv {

ProfileDetailQtViewFactory::ProfileDetailQtViewFactory(ProfileDetailQtViewDependency dependency)
    : dependency_(std::move(dependency))
{}

std::shared_ptr<ProfileDetailView>
ProfileDetailQtViewFactory::makeView(std::shared_ptr<ProfileDetailAnalytics> /*analytics*/, ViewHandle pageView,
                                     AnyPublisher<std::optional<ProfileDetailViewState>> viewState)
{
    return std::make_shared<ProfileDetailViewController>(
        dependency_, std::static_pointer_cast<PhotoCarouselView>(pageView.view()), std::move(viewState));
}

} // namespace zeruv
