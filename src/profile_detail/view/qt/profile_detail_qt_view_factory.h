#pragma once

#include <memory>
#include <optional>

#include "profile_detail/view/profile_detail_view_factory.h"
#include "profile_detail/view/qt/profile_detail_qt_view_dependency.h"

namespace zeruv {

// Makes the profile screen's Qt view (ProfileDetailViewController) with what the host gave the
// factory. `pageView` must hold the host's photo carousel as a std::shared_ptr<PhotoCarouselView>
// (views/qt/photo_carousel/photo_carousel_view.h): the view places it at the top of the page,
// takes its callbacks and sets its motion setting, and keeps it while the view lives. The view
// sends no analytics of its own, so `analytics` is not kept. Call it on the main thread.
class ProfileDetailQtViewFactory final : public ProfileDetailViewFactory {
public:
    explicit ProfileDetailQtViewFactory(ProfileDetailQtViewDependency dependency);

    std::shared_ptr<ProfileDetailView> makeView(std::shared_ptr<ProfileDetailAnalytics> analytics, ViewHandle pageView,
                                                AnyPublisher<std::optional<ProfileDetailViewState>> viewState) override;

private:
    const ProfileDetailQtViewDependency dependency_;
};

} // namespace zeruv
