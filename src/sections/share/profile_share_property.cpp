/*
 * Turns a share's properties into the event dictionary: six strings are always written, and the
 * rest only when set.
 */
#include "sections/share/profile_share_property.h"

#include <nlohmann/json.hpp>

namespace zeruv::Analytics {

namespace {

// A set value is written under key; an unset one writes nothing, so the key is absent rather than
// null.
template <class T>
void putIfPresent(AnalyticsProperties& payload, const char* key, const std::optional<T>& value)
{
    if (value) payload[key] = *value;
}

} // namespace

AnalyticsProperties ProfileShareProperty::payload() const
{
    auto payload = AnalyticsProperties::object();
    // Written even when empty: an empty shareSource still gives "shareSource": "".
    payload["shareSource"] = shareSource;
    payload["shareAction"] = shareAction;
    payload["sessionId"] = sessionId;
    payload["shareType"] = shareType;
    payload["userActionType"] = userActionType;
    payload["userActionValue"] = userActionValue;
    putIfPresent(payload, "shareTargetApp", shareTargetApp);
    // A completed set to false still writes "completed": false; only an unset completed drops the
    // key.
    putIfPresent(payload, "completed", completed);
    putIfPresent(payload, "referralURL", referralURL);
    putIfPresent(payload, "otherId", otherId);
    putIfPresent(payload, "numberOfFriends", numberOfFriends);
    putIfPresent(payload, "numberOfFriendsSeen", numberOfFriendsSeen);
    putIfPresent(payload, "numberOfFriendsSelected", numberOfFriendsSelected);
    putIfPresent(payload, "shareTargetUserId", shareTargetUserId);
    putIfPresent(payload, "shareTargetMessageSent", shareTargetMessageSent);
    putIfPresent(payload, "blend", blend);
    putIfPresent(payload, "userTraveling", userTraveling);
    putIfPresent(payload, "didZing", didZing);
    putIfPresent(payload, "recTraveling", recTraveling);
    return payload;
}

} // namespace zeruv::Analytics
