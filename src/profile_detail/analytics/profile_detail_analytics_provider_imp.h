/*
 * Declares the provider that sends the screen's events through a shared analytics service; the two
 * tap operations share one private helper.
 */
#pragma once

#include <memory>

#include "host/analytics/analytics_service.h"
#include "profile_detail/analytics/profile_detail_analytics_provider.h"

namespace zeruv {

// Sends the screen's events to the application's analytics service.
class ProfileDetailAnalyticsProviderImp final : public ProfileDetailAnalyticsProvider {
public:
    explicit ProfileDetailAnalyticsProviderImp(std::shared_ptr<AnalyticsService> analyticsService);

    void trackMyProfileView() override;
    void trackSendBackTapped(const Analytics::ActionTappedProperty& actionTappedProperty) override;
    void trackSendMoreOptionsTapped(const Analytics::ActionTappedProperty& actionTappedProperty) override;
    void trackRecsProfileCloseForUser(const std::string& userId, ProfilePreviewExitMethod exitMethod,
                                      bool didZingCurrentUser) override;
    void trackRecsProfileOpenForUser(const Analytics::ProfileOpenForUserProperty& property) override;

private:
    // Builds and sends the unified event for both tap operations.
    void trackActionTapped(const Analytics::ActionTappedProperty& actionTappedProperty);

    // Shared ownership keeps the service alive as long as the provider.
    std::shared_ptr<AnalyticsService> analyticsService;
};

} // namespace zeruv
