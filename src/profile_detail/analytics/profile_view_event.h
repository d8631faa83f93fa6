#pragma once

#include <string>

#include "host/analytics/analytics_event.h"

namespace zeruv::Analytics {

// The viewer looked at their own profile.
struct ProfileViewEvent final : AnalyticsEvent {
    ProfileViewEvent(std::string profile, std::string view);

    std::string_view typeName() const override { return "ProfileDetail.ProfileView"; }
    nlohmann::ordered_json json() const override;

    std::string profile;
    std::string view;
};

} // namespace zeruv::Analytics
