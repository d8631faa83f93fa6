/*
 * Checks the JSON that ProfileShareProperty::payload builds, comparing whole dump() strings so
 * that key order and value types are both pinned. A fully filled value shows every field written
 * under its own name in declaration order. A default value shows which fields are written even
 * when empty.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sections/share/profile_share_property.h"

namespace zeruv::Analytics {
namespace {

TEST(ProfileSharePropertyTest, ThePayloadNamesEveryFieldInFieldOrderAndKeepsItsType)
{
    // Every field is set, zero and false values included, to show that those are written rather
    // than dropped.
    const ProfileShareProperty everyField{
        .shareSource = "profile",
        .shareAction = "recs_card",
        .sessionId = "3f0c2a4e-7b1d-4c5e-9a8f-0123456789ab",
        .shareType = "friends",
        .userActionType = "select",
        .userActionValue = "activity_type",
        .shareTargetApp = "com.example.chat",
        .completed = true,
        .referralURL = "https://share.example.com/p/u1",
        .otherId = "u1",
        .numberOfFriends = 12,
        .numberOfFriendsSeen = 5,
        .numberOfFriendsSelected = 2,
        .shareTargetUserId = "u7",
        .shareTargetMessageSent = "Look!",
        .blend = 0,
        .userTraveling = false,
        .didZing = true,
        .recTraveling = false,
    };

    // The keys are not alphabetical, so the payload keeps insertion order; numbers and booleans
    // stay JSON numbers and booleans, not strings.
    EXPECT_EQ(
        everyField.payload().dump(),
        R"({"shareSource":"profile","shareAction":"recs_card","sessionId":"3f0c2a4e-7b1d-4c5e-9a8f-0123456789ab",)"
        R"("shareType":"friends","userActionType":"select","userActionValue":"activity_type",)"
        R"("shareTargetApp":"com.example.chat","completed":true,"referralURL":"https://share.example.com/p/u1",)"
        R"("otherId":"u1","numberOfFriends":12,"numberOfFriendsSeen":5,"numberOfFriendsSelected":2,)"
        R"("shareTargetUserId":"u7","shareTargetMessageSent":"Look!","blend":0,"userTraveling":false,)"
        R"("didZing":true,"recTraveling":false})");
}

TEST(ProfileSharePropertyTest, ThePayloadAlwaysHasTheSixFixedFieldsEvenWhenEmpty)
{
    // Only the six string fields from shareSource to userActionValue appear, as empty strings;
    // nothing else is written when unset.
    EXPECT_EQ(ProfileShareProperty{}.payload().dump(),
              R"({"shareSource":"","shareAction":"","sessionId":"","shareType":"","userActionType":"",)"
              R"("userActionValue":""})");
}

} // namespace
} // namespace zeruv::Analytics
