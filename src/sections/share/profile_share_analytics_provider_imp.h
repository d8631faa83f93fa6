#pragma once

#include <memory>
#include <string>

#include "host/analytics/analytics_service.h"
#include "sections/share/profile_share_analytics_provider.h"

namespace zeruv {

// Sends a share's event, ProfileShareEvent with the property's payload, to the application's
// analytics service under the session it was made with.
class ProfileShareAnalyticsProviderImp final : public ProfileShareAnalyticsProvider {
public:
    // `sessionID`: a new random UUID for each sheet (see randomUUID).
    ProfileShareAnalyticsProviderImp(std::string sessionID, std::shared_ptr<AnalyticsService> analyticsService);

    [[nodiscard]] const std::string& sessionID() const override { return sessionID_; }
    void send(const Analytics::ProfileShareProperty& property) override;

private:
    const std::string sessionID_;
    const std::shared_ptr<AnalyticsService> analyticsService_;
};

} // namespace zeruv
