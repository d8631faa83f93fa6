#pragma once

#include "foundations/node/worker.h"
#include "foundations/streams/any_publisher.h"
#include "host/analytics/user.h"
#include "profile_detail/analytics/profile_detail_analytics_provider.h"

namespace zeruv {

// The screen's analytics as its context and view see them.
class ProfileDetailAnalytics : public virtual Worker {
public:
    // Sends the screen's events.
    virtual ProfileDetailAnalyticsProvider& provider() const = 0;
    // The signed-in user: the current one at once, then every change.
    virtual AnyPublisher<User> userStream() const = 0;
};

} // namespace zeruv
