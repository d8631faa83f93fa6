#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/analytics/analytics_service.h"

namespace zeruv {

// One event as an analytics service received it.
struct RecordedAnalyticsEvent {
    std::string typeName;
    nlohmann::ordered_json fields;
    // Absent when the event was sent without properties.
    std::optional<AnalyticsProperties> properties{};

    // {"type": ..., "fields": {...}, "properties": {...}}, without "properties" when absent.
    nlohmann::ordered_json json() const;

    bool operator==(const RecordedAnalyticsEvent&) const = default;
};

} // namespace zeruv
