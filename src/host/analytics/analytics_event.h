#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zeruv {

// Something worth reporting to the analytics backend: a fixed type name and the event's own
// fields, as a JSON object keyed by field name.
class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;

    virtual std::string_view typeName() const = 0;
    virtual nlohmann::ordered_json json() const = 0;
};

} // namespace zeruv
