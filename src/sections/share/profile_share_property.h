#pragma once

#include <optional>
#include <string>

#include "host/analytics/analytics_service.h"

namespace zeruv::Analytics {

// The payload of a share's event. The first six fields are always sent; the others only when set.
struct ProfileShareProperty {
    std::string shareSource;
    std::string shareAction;
    std::string sessionId;
    std::string shareType;
    std::string userActionType;
    std::string userActionValue;
    std::optional<std::string> shareTargetApp{};
    std::optional<bool> completed{};
    std::optional<std::string> referralURL{};
    std::optional<std::string> otherId{};
    std::optional<int> numberOfFriends{};
    std::optional<int> numberOfFriendsSeen{};
    std::optional<int> numberOfFriendsSelected{};
    std::optional<std::string> shareTargetUserId{};
    std::optional<std::string> shareTargetMessageSent{};
    std::optional<int> blend{};
    std::optional<bool> userTraveling{};
    std::optional<bool> didZing{};
    std::optional<bool> recTraveling{};

    // The fields as the event's dictionary, keyed by field name in field order; absent fields
    // are left out.
    [[nodiscard]] AnalyticsProperties payload() const;

    bool operator==(const ProfileShareProperty&) const = default;
};

} // namespace zeruv::Analytics
