/*
 * Drives whole profile share flows built by ProfileShareBuilderImp against ShareSheetDependency's
 * scripted host, checking the analytics event each sheet sends. ShareScreen builds and starts a
 * sheet, and the tests feed the host's answers and drain the main queue so queued deliveries land.
 * The sheet is then closed by calling the made view's receiver, the way a view reports. The table
 * test pins the exact payload for each mix of intent, shown-user record and viewer record; the
 * fixture tests cover the listener, sessions, cross-thread records, re-lookups and release on end.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "sections/share/profile_share_builder_imp.h"
#include "sections/share/profile_share_sheet.h"
#include "sections/share/support/share_sheet_dependency.h"
#include "sections/share/support/uuid_text.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using namespace zeruv::testing;

const std::string link = "https://share.example.com/p/u1";
const Url photoURL = *Url::parse("https://images.example.com/u1/640.jpg");
const Photo photo{.id = "p1", .assets = {MediaAsset{.url = photoURL, .width = 640, .height = 800}}};
// The intent carries a share link response with a link plus a photo, so both referralURL and a
// preview address are available.
const ProfileShareIntent sharedProfile{ShareOrigin::profileDetail, photo, CreateShareLinkResponse{link},
                                       ShareSource::profile};
const std::string chat = "com.example.chat";

// u1's and u2's records differ in every flag, so a payload shows whose record it used.
const ProfileShareUser u1Record{.userID = "u1", .didZing = true, .recTraveling = false};
const ProfileShareUser u2Record{.userID = "u2", .didZing = false, .recTraveling = true};
// Blend 3 and travelling, so a payload shows that both viewer fields were read.
const ProfileShareCurrentUser travellerWithBlend{.blend = 3, .isTraveling = true};

// An error value with nothing in it, used only to make a failed lookup.
struct LookupFailed {
    bool operator==(const LookupFailed&) const = default;
};

// The screen around its share sheets: it attaches each sheet as it presents it.
class ShareScreen {
public:
    // Building alone leaves the sheet unstarted, so present also starts it.
    std::shared_ptr<ProfileShareFlow> present(const ProfileShareIntent& intent = sharedProfile)
    {
        auto sheet = builder.build(listener, intent);
        sheet->start();
        return sheet;
    }

    // The sheet made last closes, as its view reports it.
    void close(std::optional<std::string> target, bool completed) const
    {
        // The made views are held weakly, as is each view's receiver; both are locked for this
        // call, and the report is built with ProfileShareSheet::outcome from the given target and
        // completion.
        const auto view = dependency->sheets->views.made.back().view.lock();
        view->receiver.lock()->didFinishSharing(ProfileShareSheet::outcome(std::move(target), completed));
    }

    // Runs everything queued on the host's main queue, which the tests do between feeding answers
    // and closing.
    void drainMainQueue() const { dependency->queue->drain(); }

    // The payloads of the events sent so far.
    std::vector<AnalyticsProperties> payloads() const
    {
        std::vector<AnalyticsProperties> sent;
        for (const auto& event : dependency->analytics->events()) {
            // An event without properties counts as an empty payload, so every event has an entry
            // in the result.
            sent.push_back(event.properties.value_or(AnalyticsProperties()));
        }
        return sent;
    }

    // dependency is declared first because listener and builder are made from it, in member order.
    const std::shared_ptr<ShareSheetDependency> dependency = std::make_shared<ShareSheetDependency>();
    const std::shared_ptr<ShareListener> listener = std::make_shared<ShareListener>(dependency->analytics);
    ProfileShareBuilderImp builder{dependency};
};

// The entries of a payload about the people involved, in payload order.
AnalyticsProperties aboutPeople(const AnalyticsProperties& payload)
{
    // Only these five keys concern the people; the loop walks the payload, so the result keeps
    // payload order, not this list's.
    static const std::vector<std::string> peopleKeys{"otherId", "blend", "userTraveling", "didZing", "recTraveling"};
    auto people = AnalyticsProperties::object();
    for (const auto& [key, value] : payload.items()) {
        if (std::ranges::find(peopleKeys, key) != peopleKeys.end()) people[key] = value;
    }
    return people;
}

TEST(ProfileShareEventTest, EachSheetSendsOneEventDescribingTheShareThePeopleAndHowItClosed)
{
    struct Case {
        const char* name;
        ProfileShareIntent intent;
        // The host's answer about the shown user, "u1".
        Result<std::optional<ProfileShareUser>> shareUser;
        // Absent: the host has not delivered the viewer's record when the sheet closes.
        std::optional<ProfileShareCurrentUser> currentUser;
        std::optional<std::string> target;
        bool completed;
        // The payload, exactly, with the sheet's own session written as "<session>".
        std::string payload;
    };
    // No response at all, as opposed to withoutLink, a response that has no link in it.
    const ProfileShareIntent withoutResponse{ShareOrigin::profileDetail, photo, std::nullopt, ShareSource::profile};
    const ProfileShareIntent withoutLink{ShareOrigin::profileDetail, photo, CreateShareLinkResponse{},
                                         ShareSource::profile};
    // A referral from a chat carries no photo, and its payload matches the others apart from
    // source and action.
    const ProfileShareIntent referralFromChat{ShareOrigin::chat, std::nullopt, CreateShareLinkResponse{link},
                                              ShareSource::referral};
    // Across the cases: shareTargetApp is left out without a target, referralURL without a link,
    // otherId, didZing and recTraveling without a usable record, otherId alone when the record has
    // no ID, and blend when the viewer has none or has not arrived, in which case userTraveling is
    // false.
    const Case cases[] = {
        {"shared to the chosen target, everything known", sharedProfile, u1Record, travellerWithBlend, chat, true,
         R"({"shareSource":"profile","shareAction":"profile_detail","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"select","userActionValue":"activity_type","shareTargetApp":"com.example.chat",)"
         R"("completed":true,"referralURL":"https://share.example.com/p/u1","otherId":"u1","blend":3,)"
         R"("userTraveling":true,"didZing":true,"recTraveling":false})"},
        {"the chosen target did not take the share", sharedProfile, u1Record, travellerWithBlend, chat, false,
         R"({"shareSource":"profile","shareAction":"profile_detail","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"cancel","userActionValue":"cancel_button","shareTargetApp":"com.example.chat",)"
         R"("completed":false,"referralURL":"https://share.example.com/p/u1","otherId":"u1","blend":3,)"
         R"("userTraveling":true,"didZing":true,"recTraveling":false})"},
        {"cancelled without a target", sharedProfile, u1Record, travellerWithBlend, std::nullopt, false,
         R"({"shareSource":"profile","shareAction":"profile_detail","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"cancel","userActionValue":"cancel_button","completed":false,)"
         R"("referralURL":"https://share.example.com/p/u1","otherId":"u1","blend":3,)"
         R"("userTraveling":true,"didZing":true,"recTraveling":false})"},
        {"no share link response", withoutResponse, u1Record, travellerWithBlend, chat, true,
         R"({"shareSource":"profile","shareAction":"profile_detail","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"select","userActionValue":"activity_type","shareTargetApp":"com.example.chat",)"
         R"("completed":true,"otherId":"u1","blend":3,"userTraveling":true,"didZing":true,"recTraveling":false})"},
        {"a response without a link", withoutLink, u1Record, travellerWithBlend, chat, true,
         R"({"shareSource":"profile","shareAction":"profile_detail","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"select","userActionValue":"activity_type","shareTargetApp":"com.example.chat",)"
         R"("completed":true,"otherId":"u1","blend":3,"userTraveling":true,"didZing":true,"recTraveling":false})"},
        {"a referral shared from a chat", referralFromChat, u1Record, travellerWithBlend, chat, true,
         R"({"shareSource":"referral","shareAction":"chat","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"select","userActionValue":"activity_type","shareTargetApp":"com.example.chat",)"
         R"("completed":true,"referralURL":"https://share.example.com/p/u1","otherId":"u1","blend":3,)"
         R"("userTraveling":true,"didZing":true,"recTraveling":false})"},
        {"the host has no record of the shown user", sharedProfile, std::nullopt, travellerWithBlend, chat, true,
         R"({"shareSource":"profile","shareAction":"profile_detail","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"select","userActionValue":"activity_type","shareTargetApp":"com.example.chat",)"
         R"("completed":true,"referralURL":"https://share.example.com/p/u1","blend":3,"userTraveling":true})"},
        {"the lookup of the shown user failed", sharedProfile, std::unexpected(Error(LookupFailed{})),
         travellerWithBlend, chat, true,
         R"({"shareSource":"profile","shareAction":"profile_detail","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"select","userActionValue":"activity_type","shareTargetApp":"com.example.chat",)"
         R"("completed":true,"referralURL":"https://share.example.com/p/u1","blend":3,"userTraveling":true})"},
        {"a record of the shown user without an ID", sharedProfile, ProfileShareUser{.recTraveling = true},
         travellerWithBlend, chat, true,
         R"({"shareSource":"profile","shareAction":"profile_detail","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"select","userActionValue":"activity_type","shareTargetApp":"com.example.chat",)"
         R"("completed":true,"referralURL":"https://share.example.com/p/u1","blend":3,"userTraveling":true,)"
         R"("didZing":false,"recTraveling":true})"},
        {"a viewer without a blend", sharedProfile, u1Record, ProfileShareCurrentUser{.isTraveling = false}, chat, true,
         R"({"shareSource":"profile","shareAction":"profile_detail","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"select","userActionValue":"activity_type","shareTargetApp":"com.example.chat",)"
         R"("completed":true,"referralURL":"https://share.example.com/p/u1","otherId":"u1",)"
         R"("userTraveling":false,"didZing":true,"recTraveling":false})"},
        {"before the viewer's record arrives", sharedProfile, u1Record, std::nullopt, chat, true,
         R"({"shareSource":"profile","shareAction":"profile_detail","sessionId":"<session>","shareType":"native",)"
         R"("userActionType":"select","userActionValue":"activity_type","shareTargetApp":"com.example.chat",)"
         R"("completed":true,"referralURL":"https://share.example.com/p/u1","otherId":"u1",)"
         R"("userTraveling":false,"didZing":true,"recTraveling":false})"},
    };
    for (const auto& c : cases) {
        // A fresh screen per case, so events, sessions and scripted answers do not carry over.
        ShareScreen screen;
        const auto sheet = screen.present(c.intent);
        // Answered before the drain so the answer and the viewer record reach the sheet in the
        // same drain.
        screen.dependency->shareUsers->answer("u1", c.shareUser);
        if (c.currentUser) screen.dependency->currentUser->records.send(*c.currentUser);
        screen.drainMainQueue();

        screen.close(c.target, c.completed);

        const auto events = screen.dependency->analytics->events();
        // Exactly one event per sheet; the ASSERT stops the case before events[0] is read if there
        // is none.
        ASSERT_EQ(events.size(), 1U) << c.name;
        EXPECT_EQ(events[0].typeName, "ProfileDetail.ProfileShare") << c.name;
        EXPECT_EQ(events[0].fields.dump(), R"({"profile":"profile","share":"share"})") << c.name;
        ASSERT_TRUE(events[0].properties) << c.name;
        auto payload = *events[0].properties;
        const auto session = payload.value("sessionId", std::string());
        // The session is random, so it is checked for UUID form and then replaced with the
        // placeholder before the whole payload is compared as text.
        EXPECT_TRUE(isRandomUUIDText(session)) << c.name << ": " << session;
        payload["sessionId"] = "<session>";
        EXPECT_EQ(payload.dump(), c.payload) << c.name;
    }
}

// Thin wrappers over one ShareScreen; shareUsers and currentUser come after screen so the
// references bind to its dependency once it exists.
class ProfileShareTest : public ::testing::Test {
protected:
    std::shared_ptr<ProfileShareFlow> present() { return screen.present(); }
    void close(std::optional<std::string> target, bool completed) { screen.close(std::move(target), completed); }
    void drainMainQueue() { screen.drainMainQueue(); }
    // Sends what the host's profile publisher would: the profile now shown, or none.
    void showProfile(const std::optional<ProfileDetailUser>& profile) { screen.dependency->profiles.send(profile); }

    ShareScreen screen;
    ScriptedShareUsers& shareUsers = *screen.dependency->shareUsers;
    ScriptedCurrentUser& currentUser = *screen.dependency->currentUser;
};

TEST_F(ProfileShareTest, BuildsAnUnstartedSheetOnTheHostsViewThatSharesTheIntentsLinkAndPhoto)
{
    // Built but not started, to see what the builder alone sets up.
    const auto sheet = screen.builder.build(screen.listener, sharedProfile);

    EXPECT_FALSE(sheet->isStarted());
    const auto& views = screen.dependency->sheets->views.made;
    ASSERT_EQ(views.size(), 1U);
    const auto view = views[0].view.lock();
    // The flow's view controllable is the one view the host's sheet factory made, and that view
    // already has a receiver to report to.
    EXPECT_EQ(sheet->viewControllable(), view);
    EXPECT_NE(view->receiver.lock(), nullptr);
    const auto item = screen.dependency->sheets->items.at(0);
    ASSERT_NE(item, nullptr);
    // The item shares the intent's link as text and the photo's asset URL as preview.
    EXPECT_EQ(item->item(), (ShareItem{.text = link, .previewImageURL = photoURL}));
}

TEST_F(ProfileShareTest, TellsTheListenerAfterTheEventIsSentAndOnlyForTheFirstReportOfTheSheet)
{
    const auto sheet = present();
    drainMainQueue();

    // The second close is a later report from the same sheet; it sends no event and does not tell
    // the listener again.
    close(chat, true);
    close(std::nullopt, false);

    const auto payloads = screen.payloads();
    ASSERT_EQ(payloads.size(), 1U);
    EXPECT_EQ(payloads[0]["userActionType"], "select");
    // eventsSentWhenTold holds how many events had been sent each time the listener was told: told
    // once, after the one event.
    EXPECT_THAT(screen.listener->eventsSentWhenTold, ElementsAre(1U));
}

TEST_F(ProfileShareTest, EverySheetHasASessionOfItsOwn)
{
    const auto first = present();
    close(chat, true);
    // Each sheet closes before the next is presented, so each sends its own event.
    first->end();
    const auto second = present();
    close(std::nullopt, false);

    const auto payloads = screen.payloads();
    ASSERT_EQ(payloads.size(), 2U);
    const auto firstSession = payloads[0].value("sessionId", std::string());
    const auto secondSession = payloads[1].value("sessionId", std::string());
    EXPECT_TRUE(isRandomUUIDText(firstSession)) << firstSession;
    EXPECT_TRUE(isRandomUUIDText(secondSession)) << secondSession;
    EXPECT_NE(firstSession, secondSession);
}

TEST_F(ProfileShareTest, RecordsThatArriveFromAnotherThreadWhileTheSheetIsUpReachItsEvent)
{
    const auto sheet = present();
    drainMainQueue();

    // Both records are delivered off the main thread; join makes sure they are in before the drain
    // below.
    std::thread([&] {
        shareUsers.answer("u1", u1Record);
        currentUser.records.send(travellerWithBlend);
    }).join();
    // The drain runs what the deliveries queued, so the records reach the sheet before it closes.
    drainMainQueue();
    close(chat, true);

    EXPECT_EQ(aboutPeople(screen.payloads().at(0)).dump(),
              R"({"otherId":"u1","blend":3,"userTraveling":true,"didZing":true,"recTraveling":false})");
}

TEST_F(ProfileShareTest, LooksUpEachNewShownUserAndIgnoresTheUserBefore)
{
    const auto sheet = present();
    drainMainQueue();
    // The first shown profile makes one lookup; showing no profile after it makes none.
    showProfile(ProfileDetailUser{.userID = "u1", .firstName = "Maren"});
    showProfile(std::nullopt);
    drainMainQueue();
    EXPECT_THAT(shareUsers.requests(), ElementsAre("u1"));

    showProfile(ProfileDetailUser{.userID = "u2"});
    drainMainQueue();
    EXPECT_THAT(shareUsers.requests(), ElementsAre("u1", "u2"));
    // Showing u2 drops the lookup for u1, so no u1 lookup is live any more.
    EXPECT_EQ(shareUsers.liveLookups("u1"), 0);

    // Answered out of order: the late answer for u1 comes after u2's and must not replace it.
    shareUsers.answer("u2", u2Record);
    shareUsers.answer("u1", u1Record);
    drainMainQueue();
    close(chat, true);

    // The event uses u2's record; no viewer record was sent, so blend is absent and userTraveling
    // is false.
    EXPECT_EQ(aboutPeople(screen.payloads().at(0)).dump(),
              R"({"otherId":"u2","userTraveling":false,"didZing":false,"recTraveling":true})");
}

TEST_F(ProfileShareTest, EndingTheSheetEndsWhatItFollowsAndReleasingItLeavesNothingAlive)
{
    // Made before any sheet so noLeakedNodes can judge everything the two sheets create.
    const LeakTracker tracker;
    {
        const auto sheet = present();
        drainMainQueue();
        // After start and a drain the sheet follows the shown profile, a lookup of u1 and the
        // viewer's records, one each.
        EXPECT_EQ(*screen.dependency->liveProfileObservers, 1);
        EXPECT_EQ(shareUsers.liveLookups("u1"), 1);
        EXPECT_EQ(*currentUser.liveObservers, 1);
        close(chat, true);

        // end drops all three at once, while the sheet pointer is still held.
        sheet->end();

        EXPECT_EQ(*screen.dependency->liveProfileObservers, 0);
        EXPECT_EQ(shareUsers.liveLookups("u1"), 0);
        EXPECT_EQ(*currentUser.liveObservers, 0);
    }
    {
        // A sheet built and dropped without start must leave nothing behind either.
        const auto unstarted = screen.builder.build(screen.listener, sharedProfile);
    }

    // Checked after both scopes, once every sheet pointer is gone.
    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
