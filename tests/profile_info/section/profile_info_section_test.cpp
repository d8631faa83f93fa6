/*
 * Drives the info section end to end through ProfileInfoBuilderImp, using an in-memory dependency
 * whose fake data manager publishes results per user and whose spy view factory keeps each view's
 * state publisher. Each test builds a section, publishes results with publish(), and then reads
 * one of two things: the view state the last made view would render now, or the visibility reports
 * a spy listener gathered along with their threads. The tests pin down how records become view
 * states, when the listener hears about attribute lines, and that releasing a section frees its
 * observer and nodes.
 */
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "host/api_error.h"
#include "profile_info/section/profile_info_builder_imp.h"
#include "profile_info/support/info_section_dependency.h"
#include "profile_info/support/info_view_state_printer.h"
#include "section_contract/support/section_listeners.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using namespace zeruv::testing;
using Icon = ProfileInfoIconType;

using SpyInfoListener = SpySectionListener<ProfileInfoListener>;

// Counts calls only. Because it is a plain section listener and not a ProfileInfoListener, it lets
// a test show that the section stays silent toward it.
class PlainSectionListener final : public ProfileSectionListener {
public:
    void didUpdateSectionVisibility(ProfileSectionType /*type*/, bool /*isLoaded*/) override { ++calls; }
    int calls = 0;
};

// Expected report of the info section. The thread field stays default, and SectionReport's
// equality ignores it anyway.
SectionReport infoReport(bool isLoaded)
{
    return {ProfileSectionType::info, isLoaded};
}

// Sets every field the view state reads. The birthday falls a month after the clock's day of year,
// so the age comes out one less than the year difference.
ProfileDetailUserInfo fullRecord()
{
    ProfileDetailUserInfo info;
    info.firstName = "Maren";
    info.birthDate = utc(1996, 7, 14);
    info.matchAttribution = MatchAttribution{"top_picks"};
    info.job = "Mountain guide";
    info.school = "University of Innsbruck";
    info.distanceInMiles = 12.5;
    info.badgeType = UserBadgeType::verified;
    info.badgeColor = Color::fromRgb(0x1786FF);
    info.badgeDescription = "Photo verified";
    return info;
}

class ProfileInfoSectionTest : public ::testing::Test {
protected:
    // The listener goes in as a weak pointer, so the section never keeps it alive. userID picks
    // which per-user subject of the fake data manager the section follows.
    ProfileSectionBuildResult buildSection(const std::string& userID = "u1")
    {
        return builder.build(std::weak_ptr<ProfileInfoListener>(listener), userID);
    }

    // The fake delivers on the calling thread, so the section has seen the value by the time this
    // returns.
    void publish(const FakeInfoDataManager::Value& value, const std::string& userID = "u1")
    {
        dependency->dataManager->publish(userID, value);
    }

    // nullopt only when no view was made yet; otherwise it is whatever the newest view's publisher
    // hands a new subscriber.
    std::optional<ProfileInfoViewState> viewState() const { return dependency->views->currentViewState(); }

    // Members are initialized in declaration order, so dependency exists before builder is
    // constructed from it.
    const std::shared_ptr<InfoSectionDependency> dependency = std::make_shared<InfoSectionDependency>();
    const std::shared_ptr<SpyInfoListener> listener = std::make_shared<SpyInfoListener>();
    ProfileInfoBuilderImp builder{dependency};
};

TEST_F(ProfileInfoSectionTest, IsAnInfoSectionWithTheHostsViewAndStyle)
{
    // Switched on so the flag can be seen reaching the view factory unchanged.
    dependency->designSystem = true;
    const auto [flow, isLoaded] = buildSection();

    EXPECT_EQ(flow->sectionType(), ProfileSectionType::info);
    // Building does not start the section; start() is left to the caller.
    EXPECT_FALSE(flow->isStarted());
    ASSERT_EQ(dependency->views->made.size(), 1U);
    const auto& made = dependency->views->made[0];
    EXPECT_EQ(flow->viewControllable(), made.view.lock());
    EXPECT_EQ(made.vov, dependency->styles);
    EXPECT_TRUE(made.isDeprecatedDesignSystemCoverageEnabled);
    EXPECT_EQ(made.themeConfig, dependency->theme);
    EXPECT_NE(made.analytics.lock(), nullptr);
    // The builder must have handed the view a receiver that is still alive while the section is
    // held.
    EXPECT_NE(made.view.lock()->receiver.lock(), nullptr);
}

TEST_F(ProfileInfoSectionTest, TheViewStartsEmptyAndShowsEachRecordFromTheMomentTheSectionIsBuilt)
{
    const auto section = buildSection();
    // Before any record the view already has a state: the default one, not nullopt.
    EXPECT_EQ(viewState(), ProfileInfoViewState{});

    // Not started: the worker follows the records since it was made.
    publish(fullRecord());

    // The clock stands a month before the birthday, so 2024 minus 1996 gives 28 minus one, which
    // is 27. The 12.5 miles show as 12. The lines come in job, school, distance order.
    EXPECT_EQ(viewState(), (ProfileInfoViewState{
                               .name = "Maren",
                               .ageString = "27",
                               .attributes = {{Icon::job, "Mountain guide"},
                                              {Icon::school, "University of Innsbruck"},
                                              {Icon::distance, "12 mile(s) away"}},
                           }));
}

TEST_F(ProfileInfoSectionTest, EveryRecordReplacesTheWholeViewState)
{
    struct Case {
        const char* name;
        ProfileDetailUserInfo record;
        ProfileInfoViewState expected;
    };
    ProfileDetailUserInfo nameless;
    nameless.job = "Pilot";
    ProfileDetailUserInfo ageOnly;
    ageOnly.firstName = "Jon";
    ageOnly.birthDate = utc(2000, 6, 16);
    ProfileDetailUserInfo blankJob;
    blankJob.job = "";
    blankJob.school = "ETH";
    ProfileDetailUserInfo nearby;
    nearby.distanceInMiles = 0;
    // Each case is published right after the full record or the previous case, so every field it
    // leaves unset coming out empty proves nothing carries over.
    const Case cases[] = {
        {"no first name gives an empty name", nameless, {.name = "", .attributes = {{Icon::job, "Pilot"}}}},
        {"a birthday tomorrow is not counted yet", ageOnly, {.name = "Jon", .ageString = "23"}},
        {"an empty job gives no line", blankJob, {.attributes = {{Icon::school, "ETH"}}}},
        {"zero miles is a line", nearby, {.attributes = {{Icon::distance, "less than a mile away"}}}},
    };
    // Built but never started: records still reach the view.
    const auto section = buildSection();
    publish(fullRecord());
    for (const auto& c : cases) {
        publish(c.record);
        EXPECT_EQ(viewState(), c.expected) << c.name;
    }
}

TEST_F(ProfileInfoSectionTest, FailuresAndMissingRecordsLeaveTheViewStateAsItIs)
{
    const auto section = buildSection();
    publish(fullRecord());
    std::vector<ProfileInfoViewState> sent;
    const auto watching =
        dependency->views->made[0].viewState.sink([&](const ProfileInfoViewState& state) { sent.push_back(state); });

    publish(std::unexpected(Error(APIError{500, "Server error"})));
    publish(std::nullopt);

    // The single entry is the state handed over on subscribing. The failure and the missing record
    // add nothing after it.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].name, "Maren");
}

TEST_F(ProfileInfoSectionTest, EachRecordIsReadInTheViewersLocaleOfItsMoment)
{
    const auto section = buildSection();
    publish(fullRecord());
    // The locale is read again for each record, so only the second publish sees German.
    dependency->viewerLocale = icu::Locale("de_DE");
    publish(fullRecord());

    // The same 12.5 miles, read in the German locale, come out as 20 kilometres, since a mile is
    // about 1.609 km. Distance is the last line.
    EXPECT_EQ(viewState()->attributes.back(), (ProfileInfoAttribute{Icon::distance, "20 kilometer(s) away"}));
}

TEST_F(ProfileInfoSectionTest, IsShownAtOnceExactlyWhenItsRecordHasAttributeLinesWhenBuilt)
{
    // A name alone makes no attribute line, so this record counts as not loaded.
    ProfileDetailUserInfo nameOnly;
    nameOnly.firstName = "Maren";
    struct Case {
        const char* name;
        std::optional<FakeInfoDataManager::Value> known;
        bool isLoaded;
    };
    const Case cases[] = {
        {"nothing heard yet", std::nullopt, false},
        {"a record with lines", fullRecord(), true},
        {"a record without lines", nameOnly, false},
        {"a failure", std::unexpected(Error(APIError{500, "Server error"})), false},
    };
    for (const auto& c : cases) {
        // Each case gets its own user, because the fake keeps every user's last result and one
        // case's publish would otherwise leak into the next.
        const auto user = std::string("u-") + c.name;
        if (c.known) publish(*c.known, user);
        const auto [flow, isLoaded] = buildSection(user);
        EXPECT_EQ(isLoaded, c.isLoaded) << c.name;
        // The listener is shared across cases; the last report is the one this build made at once.
        EXPECT_EQ(listener->reports().back(), infoReport(c.isLoaded)) << c.name;
    }
}

TEST_F(ProfileInfoSectionTest, FromItsBuildToItsReleaseTellsTheListenerWhetherThereAreAttributeLines)
{
    const auto [flow, isLoaded] = buildSection();
    publish(fullRecord());

    flow->start();
    ProfileDetailUserInfo ageOnly;
    ageOnly.firstName = "Maren";
    ageOnly.birthDate = utc(1996, 7, 14);
    publish(ageOnly);
    flow->end();
    publish(fullRecord());

    // Build with nothing heard gives false. The full record gives true. Name and age without lines
    // give false. After end() the section still reports, so the full record gives true again.
    EXPECT_THAT(listener->reports(),
                ElementsAre(infoReport(false), infoReport(true), infoReport(false), infoReport(true)));
}

TEST_F(ProfileInfoSectionTest, ReportsOnTheThreadTheRecordArrivesOn)
{
    const auto [flow, isLoaded] = buildSection();
    flow->start();

    std::thread::id delivering;
    std::thread host([&] {
        delivering = std::this_thread::get_id();
        publish(fullRecord());
    });
    host.join();

    const auto reports = listener->reports();
    // One report from the build, one from the host thread's record.
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[1], infoReport(true));
    // Checked separately because SectionReport equality leaves the thread out.
    EXPECT_EQ(reports[1].thread, delivering);
    EXPECT_EQ(viewState()->name, "Maren");
}

TEST_F(ProfileInfoSectionTest, AsAScreenSectionItReportsOnlyToAnIdentitySectionListener)
{
    const auto plain = std::make_shared<PlainSectionListener>();
    const auto ignored = builder.build(std::weak_ptr<ProfileSectionListener>(plain), "u1");
    // The same spy listener, passed as the base listener type, is still reached, while the plain
    // one is not.
    const auto heard = builder.build(std::weak_ptr<ProfileSectionListener>(listener), "u2");

    ignored.flow->start();
    heard.flow->start();
    publish(fullRecord(), "u1");
    publish(fullRecord(), "u2");

    EXPECT_EQ(plain->calls, 0);
    // Only u2's section reports: false at its build, true for its record. u1's record reaches no
    // listener.
    EXPECT_THAT(listener->reports(), ElementsAre(infoReport(false), infoReport(true)));
}

TEST_F(ProfileInfoSectionTest, ReleasingAnEndedSectionEndsItsRecordsAndLeavesNothingAlive)
{
    const LeakTracker tracker;
    {
        const auto [flow, isLoaded] = buildSection();
        flow->start();
        publish(fullRecord());
        flow->end();
        // end() alone keeps the data subscription; only releasing the section drops it.
        EXPECT_EQ(*dependency->dataManager->liveObservers, 1);
    }
    EXPECT_EQ(*dependency->dataManager->liveObservers, 0);

    // Besides the observer count, every leak-tracked node made in the scope must be gone.
    EXPECT_TRUE(noLeakedNodes(tracker));
}

TEST_F(ProfileInfoSectionTest, ASectionReleasedBeforeItStartsStopsFollowingTheRecords)
{
    {
        const auto section = buildSection();
        // The subscription exists from the build, before any start().
        EXPECT_EQ(*dependency->dataManager->liveObservers, 1);
    }

    EXPECT_EQ(*dependency->dataManager->liveObservers, 0);
}

} // namespace
} // namespace zeruv
