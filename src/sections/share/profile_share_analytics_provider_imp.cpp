/*
 * Holds the sheet's session ID for callers to read and forwards each property's payload to the
 * analytics service as a ProfileShareEvent.
 */
#include "sections/share/profile_share_analytics_provider_imp.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "sections/share/profile_share_event.h"

namespace zeruv {

ProfileShareAnalyticsProviderImp::ProfileShareAnalyticsProviderImp(std::string sessionID,
                                                                   std::shared_ptr<AnalyticsService> analyticsService)
    : sessionID_(std::move(sessionID)), analyticsService_(std::move(analyticsService))
{}

void ProfileShareAnalyticsProviderImp::send(const Analytics::ProfileShareProperty& property)
{
    // A fresh ProfileShareEvent is made for each send.
    analyticsService_->send(Analytics::ProfileShareEvent{}, property.payload());
}

} // namespace zeruv
