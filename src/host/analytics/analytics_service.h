#pragma once

#include <nlohmann/json_fwd.hpp>

#include "host/analytics/analytics_event.h"

namespace zeruv {

// Extra values sent with an event: a JSON object whose values are strings, integers, booleans or
// nested objects. Entries keep the order in which they were added.
using AnalyticsProperties = nlohmann::ordered_json;

// The application's analytics backend. May be called from any thread.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void send(const AnalyticsEvent& event) = 0;
    virtual void send(const AnalyticsEvent& event, const AnalyticsProperties& properties) = 0;
};

} // namespace zeruv
