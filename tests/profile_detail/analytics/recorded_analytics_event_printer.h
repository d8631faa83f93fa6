#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

#include "host/analytics/recorded_analytics_event.h"

namespace zeruv {

// Failure messages show recorded events as their JSON form rather than as raw bytes.
inline void PrintTo(const RecordedAnalyticsEvent& event, std::ostream* os)
{
    *os << event.json().dump();
}

} // namespace zeruv
