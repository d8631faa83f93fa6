#pragma once

#include <memory>
#include <optional>

#include "foundations/streams/any_publisher.h"
#include "host/view_handle.h"
#include "profile_detail/analytics/profile_detail_analytics.h"
#include "profile_detail/context/profile_detail_view_state.h"
#include "profile_detail/view/profile_detail_view.h"

namespace zeruv {

// Makes the screen's view; supplied by the host, which chooses the toolkit (a widget view in
// apps, a recording view in the headless runner and tests).
class ProfileDetailViewFactory {
public:
    virtual ~ProfileDetailViewFactory() = default;

    // A view for one screen:
    // - `analytics`: the screen's analytics, for the events the view sends itself;
    // - `pageView`: the host's photo carousel, placed at the top of the page;
    // - `viewState`: what to render, absent until the screen knows its profile and configuration.
    //   It may deliver on any thread; a view bound to one thread must move it there.
    // The view's receiver is set once the screen's logic exists.
    virtual std::shared_ptr<ProfileDetailView>
    makeView(std::shared_ptr<ProfileDetailAnalytics> analytics, ViewHandle pageView,
             AnyPublisher<std::optional<ProfileDetailViewState>> viewState) = 0;
};

} // namespace zeruv
