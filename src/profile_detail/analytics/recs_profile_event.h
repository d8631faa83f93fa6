#pragma once

#include <string>

#include "host/analytics/analytics_event.h"

namespace zeruv::Analytics {

// The fields shared by the events that open and close a recommended profile. The second field
// keeps its name in both, as the backend expects.
struct RecsProfileEvent : AnalyticsEvent {
    nlohmann::ordered_json json() const override;

    std::string recs;
    std::string profileClose;

protected:
    RecsProfileEvent(std::string recs, std::string profileClose);
};

} // namespace zeruv::Analytics
