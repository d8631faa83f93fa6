#pragma once

#include <string_view>

#include "host/analytics/analytics_event.h"

namespace zeruv::Analytics {

// A share sheet closed, shared or not; what happened travels in the properties
// (ProfileShareProperty::payload()).
struct ProfileShareEvent final : AnalyticsEvent {
    std::string_view typeName() const override { return "ProfileDetail.ProfileShare"; }
    // {"profile": "profile", "share": "share"}, the catalogue's names.
    nlohmann::ordered_json json() const override;
};

} // namespace zeruv::Analytics
