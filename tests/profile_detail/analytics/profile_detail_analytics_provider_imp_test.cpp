/*
 * Drives ProfileDetailAnalyticsProviderImp against a recording service and compares each tracking
 * call's output with exact recorded events. Every check goes through sent(), which takes and
 * clears the record, so each loop iteration sees only what its own calls produced. An expected
 * RecordedAnalyticsEvent holds the type name, the event's own fields and the optional properties;
 * std::nullopt there means the event was sent with no properties, which differs from an empty
 * object. Including the printer header makes gmock show a mismatch as JSON.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/analytics/recording_analytics_service.h"
#include "profile_detail/analytics/profile_detail_analytics_provider_imp.h"
#include "recorded_analytics_event_printer.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using json = nlohmann::ordered_json;

class ProfileDetailAnalyticsProviderImpTest : public ::testing::Test {
protected:
    // Taking empties the service, so the next call returns only events sent after this one.
    std::vector<RecordedAnalyticsEvent> sent() { return service->takeEvents(); }

    std::shared_ptr<RecordingAnalyticsService> service = std::make_shared<RecordingAnalyticsService>();
    // The provider sends into the fixture's service, which sent() drains.
    ProfileDetailAnalyticsProviderImp provider{service};
};

TEST_F(ProfileDetailAnalyticsProviderImpTest, MyProfileViewSendsTheViewEventAlone)
{
    provider.trackMyProfileView();

    // The view event carries constant field values and no properties argument at all.
    EXPECT_THAT(sent(), ElementsAre(RecordedAnalyticsEvent{
                            "ProfileDetail.ProfileView", {{"profile", "profile"}, {"view", "view"}}, std::nullopt}));
}

// Every field differs from its neighbours, so a value written under the wrong key shows.
TEST_F(ProfileDetailAnalyticsProviderImpTest, BothActionTapsSendTheUnifiedEventWithTheNestedPayload)
{
    struct Case {
        Analytics::ActionTappedProperty property;
        json properties;
    };
    // The first case fills every field and the second leaves the counts unset. In the expected
    // payloads, numbers and booleans become strings, for example numPhotosSeen 7 as "7" and hasBio
    // true as "true". Unset string counts come out as empty strings, and the payload keys keep one
    // order whatever order the initializers use.
    const Case cases[] = {
        {{.section = "gamepad",
          .action = "sendBack",
          .instagram = {.numInstagramThumbnailsSeen = "3", .numInstagramPhotosSeen = "12"},
          .spotify = {.spotifyAnthemSeen = false,
                      .spotifyAnthemPlayed = true,
                      .numSpotifyArtistsSeen = "5",
                      .numSpotifyArtistsPlayed = "2"},
          .user = {.otherId = "u-1", .numPhotosSeen = 7, .hasBio = true, .isMatch = false}},
         {{"ns_page", "profile"},
          {"ns_section", "gamepad"},
          {"payload",
           {{"otherID", "u-1"},
            {"numPhotosSeen", "7"},
            {"hasBio", "true"},
            {"isMatch", "false"},
            {"spotifyAnthemSeen", "false"},
            {"spotifyAnthemPlayed", "true"},
            {"numSpotifyArtistsSeen", "5"},
            {"numSpotifyArtistsPlayed", "2"},
            {"numInstagramThumbnailsSeen", "3"},
            {"numInstagramPhotosSeen", "12"}}}}},
        {{.section = "",
          .action = "moreOptions",
          .instagram = {},
          .spotify = {.spotifyAnthemSeen = true, .spotifyAnthemPlayed = false},
          .user = {.otherId = "u-2", .numPhotosSeen = 0, .hasBio = false, .isMatch = true}},
         {{"ns_page", "profile"},
          {"ns_section", ""},
          {"payload",
           {{"otherID", "u-2"},
            {"numPhotosSeen", "0"},
            {"hasBio", "false"},
            {"isMatch", "true"},
            {"spotifyAnthemSeen", "true"},
            {"spotifyAnthemPlayed", "false"},
            {"numSpotifyArtistsSeen", ""},
            {"numSpotifyArtistsPlayed", ""},
            {"numInstagramThumbnailsSeen", ""},
            {"numInstagramPhotosSeen", ""}}}}},
    };
    for (const Case& c : cases) {
        // Both taps must yield this same unified event, so one expected value serves for both
        // calls; the property's section reaches only ns_section.
        const RecordedAnalyticsEvent expected{"ProfileDetail.UnifiedEvent", {{"event", "unified_event"}}, c.properties};

        provider.trackSendBackTapped(c.property);
        provider.trackSendMoreOptionsTapped(c.property);

        // The section labels a failure; the second case's section is empty, so its label is blank.
        EXPECT_THAT(sent(), ElementsAre(expected, expected)) << c.property.section;
    }
}

TEST_F(ProfileDetailAnalyticsProviderImpTest, CloseSendsTheUserTheExitMethodsRawValueAndTheZingFlag)
{
    struct Case {
        std::string userId;
        ProfilePreviewExitMethod exitMethod;
        bool didZingCurrentUser;
        json properties;
    };
    // The method entry is the exit method's raw number, 0 for closeButton and 4 for zing in these
    // cases, and the zing flag stays a JSON boolean, unlike the unified payload's text flags.
    const Case cases[] = {
        {"u-9",
         ProfilePreviewExitMethod::closeButton,
         false,
         {{"other_id", "u-9"}, {"method", 0U}, {"did_zing_current_user", false}}},
        {"u-10",
         ProfilePreviewExitMethod::zing,
         true,
         {{"other_id", "u-10"}, {"method", 4U}, {"did_zing_current_user", true}}},
    };
    for (const Case& c : cases) {
        // Each call sends one close event whose fixed fields don't depend on the arguments; only
        // the properties change.
        provider.trackRecsProfileCloseForUser(c.userId, c.exitMethod, c.didZingCurrentUser);

        EXPECT_THAT(sent(), ElementsAre(RecordedAnalyticsEvent{"ProfileDetail.ProfileCloseForUser",
                                                               {{"recs", "recs"}, {"profileClose", "profile_close"}},
                                                               c.properties}))
            << c.userId;
    }
}

// An open property with every optional and conditional field set, so each case below can remove
// one group and show which entries drop out.
Analytics::ProfileOpenForUserProperty fullOpenProperty()
{
    return {.userId = "u-3",
            .locationInfoType = LocationInfoType::city,
            .instagramPhotoTotal = 24,
            .photoCount = 6,
            .loopCount = 3,
            .mediaCount = 9,
            .instagramName = "sunny",
            .didZingCurrentUser = true,
            .teaser1Type = "job",
            .teaser1Value = "Pilot",
            .blend = RecommendationBlend::recentlyActive,
            .from = "recs"};
}

TEST_F(ProfileDetailAnalyticsProviderImpTest, OpenSendsPresentEntriesOnlyInTheirFixedOrder)
{
    struct Case {
        std::string name;
        Analytics::ProfileOpenForUserProperty property;
        json properties;
    };
    // Only the name is cleared; the expected output then also loses photo_total, so the total is
    // sent only alongside a non-empty instagram name.
    Analytics::ProfileOpenForUserProperty withoutInstagram = fullOpenProperty();
    withoutInstagram.instagramName = "";
    // Resetting the three std::optional fields removes their keys entirely.
    Analytics::ProfileOpenForUserProperty withoutOptionals = fullOpenProperty();
    withoutOptionals.teaser1Type = std::nullopt;
    withoutOptionals.teaser1Value = std::nullopt;
    withoutOptionals.from = std::nullopt;
    // Empty strings in the same fields keep their keys with empty values, so for these three
    // presence decides, while for instagramName emptiness does.
    Analytics::ProfileOpenForUserProperty withEmptyOptionals = fullOpenProperty();
    withEmptyOptionals.teaser1Type = "";
    withEmptyOptionals.teaser1Value = "";
    withEmptyOptionals.from = "";

    // Every case expects this order: other_id, location_type, the three counts, the zing flag, the
    // teasers, recs_blend, from, and then instagram_name and photo_total last; city is expected as
    // 2 and recentlyActive as 1.
    const Case cases[] = {
        {"everything",
         fullOpenProperty(),
         {{"other_id", "u-3"},
          {"location_type", 2},
          {"photo_count", 6},
          {"loop_count", 3},
          {"media_count", 9},
          {"did_zing_current_user", true},
          {"teaser_type_1", "job"},
          {"teaser_value_1", "Pilot"},
          {"recs_blend", 1},
          {"from", "recs"},
          {"instagram_name", "sunny"},
          {"photo_total", 24}}},
        {"no Instagram name, though a photo total",
         withoutInstagram,
         {{"other_id", "u-3"},
          {"location_type", 2},
          {"photo_count", 6},
          {"loop_count", 3},
          {"media_count", 9},
          {"did_zing_current_user", true},
          {"teaser_type_1", "job"},
          {"teaser_value_1", "Pilot"},
          {"recs_blend", 1},
          {"from", "recs"}}},
        {"no teasers and no origin",
         withoutOptionals,
         {{"other_id", "u-3"},
          {"location_type", 2},
          {"photo_count", 6},
          {"loop_count", 3},
          {"media_count", 9},
          {"did_zing_current_user", true},
          {"recs_blend", 1},
          {"instagram_name", "sunny"},
          {"photo_total", 24}}},
        {"empty teasers and origin are still present",
         withEmptyOptionals,
         {{"other_id", "u-3"},
          {"location_type", 2},
          {"photo_count", 6},
          {"loop_count", 3},
          {"media_count", 9},
          {"did_zing_current_user", true},
          {"teaser_type_1", ""},
          {"teaser_value_1", ""},
          {"recs_blend", 1},
          {"from", ""},
          {"instagram_name", "sunny"},
          {"photo_total", 24}}},
    };
    for (const Case& c : cases) {
        // Each case sends exactly one open event, with the same fixed fields and its own
        // properties.
        provider.trackRecsProfileOpenForUser(c.property);

        EXPECT_THAT(sent(), ElementsAre(RecordedAnalyticsEvent{"ProfileDetail.ProfileOpenForUser",
                                                               {{"recs", "recs"}, {"profileClose", "profile_open"}},
                                                               c.properties}))
            << c.name;
    }
}

} // namespace
} // namespace zeruv
