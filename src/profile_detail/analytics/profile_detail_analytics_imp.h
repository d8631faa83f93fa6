#pragma once

#include <memory>

#include "foundations/node/abstract_worker.h"
#include "foundations/streams/current_value_subject.h"
#include "profile_detail/analytics/profile_detail_analytics.h"

namespace zeruv {

// Holds the screen's analytics for the nodes that send events; it has no work of its own, so
// starting and stopping change nothing but its working flag.
class ProfileDetailAnalyticsImp final : public AbstractWorker, public ProfileDetailAnalytics {
public:
    ProfileDetailAnalyticsImp(std::shared_ptr<ProfileDetailAnalyticsProvider> provider,
                              CurrentValueSubject<User> userStream);

    ProfileDetailAnalyticsProvider& provider() const override { return *provider_; }
    AnyPublisher<User> userStream() const override { return userStream_; }

private:
    std::shared_ptr<ProfileDetailAnalyticsProvider> provider_;
    CurrentValueSubject<User> userStream_;
};

} // namespace zeruv
