#pragma once

#include <string>

#include "host/analytics/analytics_event.h"

namespace zeruv::Analytics {

// A tap on one of the screen's actions; what was tapped travels in the properties.
struct ProfileUnifiedEvent final : AnalyticsEvent {
    explicit ProfileUnifiedEvent(std::string event);

    std::string_view typeName() const override { return "ProfileDetail.UnifiedEvent"; }
    nlohmann::ordered_json json() const override;

    std::string event;
};

} // namespace zeruv::Analytics
