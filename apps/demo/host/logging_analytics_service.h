#pragma once

#include <nlohmann/json.hpp>

#include "host/analytics/analytics_service.h"

namespace zeruv {

// Writes every event to standard error, one line each, so a person trying the demo sees what the
// screen reports.
class LoggingAnalyticsService final : public AnalyticsService {
public:
    void send(const AnalyticsEvent& event) override;
    void send(const AnalyticsEvent& event, const AnalyticsProperties& properties) override;
};

} // namespace zeruv
