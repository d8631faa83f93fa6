/*
 * Checks the bio section built by ProfileBioBuilderImp against an in-memory dependency. Results go
 * in per user through publish(), and what comes back is read from two places: the view state of
 * the last made view and the visibility reports of a spy listener. A bio counts as content only
 * when it is present and not empty, yet an empty bio is still shown. A failure clears the shown
 * bio. Reports begin at build and go on until release, whether or not the section is started.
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
#include "section_contract/support/section_listeners.h"
#include "sections/bio/profile_bio_builder_imp.h"
#include "sections/bio/support/bio_section_dependency.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using namespace zeruv::testing;

using SpyBioListener = SpySectionListener<ProfileBioListener>;

class PlainSectionListener final : public ProfileSectionListener {
public:
    void didUpdateSectionVisibility(ProfileSectionType /*type*/, bool /*isLoaded*/) override { ++calls; }
    int calls = 0;
};

SectionReport bioReport(bool isLoaded)
{
    return {ProfileSectionType::bio, isLoaded};
}

// A failed result, shared by several tests.
const FakeBioDataManager::Value failure = std::unexpected(Error(APIError{500, "Server error"}));

class ProfileBioSectionTest : public ::testing::Test {
protected:
    ProfileSectionBuildResult buildSection(const std::string& userID = "u1")
    {
        // The listener goes in weakly; userID picks the fake's subject.
        return builder.build(std::weak_ptr<ProfileBioListener>(listener), userID);
    }

    void publish(const FakeBioDataManager::Value& value, const std::string& userID = "u1")
    {
        dependency->dataManager->publish(userID, value);
    }

    std::optional<ProfileBioViewState> viewState() const { return dependency->views->currentViewState(); }

    // Declared before builder, which is initialized from it.
    const std::shared_ptr<BioSectionDependency> dependency = std::make_shared<BioSectionDependency>();
    const std::shared_ptr<SpyBioListener> listener = std::make_shared<SpyBioListener>();
    ProfileBioBuilderImp builder{dependency};
};

TEST_F(ProfileBioSectionTest, IsABioSectionWithTheHostsViewAndStyle)
{
    dependency->designSystem = true;
    const auto [flow, isLoaded] = buildSection();

    EXPECT_EQ(flow->sectionType(), ProfileSectionType::bio);
    EXPECT_FALSE(flow->isStarted());
    ASSERT_EQ(dependency->views->made.size(), 1U);
    const auto& made = dependency->views->made[0];
    EXPECT_EQ(flow->viewControllable(), made.view.lock());
    EXPECT_EQ(made.vov, dependency->styles);
    EXPECT_TRUE(made.isDeprecatedDesignSystemCoverageEnabled);
    EXPECT_EQ(made.themeConfig, dependency->theme);
    EXPECT_NE(made.analytics.lock(), nullptr);
    EXPECT_NE(made.view.lock()->receiver.lock(), nullptr);
}

TEST_F(ProfileBioSectionTest, IsShownAtOnceExactlyWhenItsBioIsKnownAndNotEmptyWhenBuilt)
{
    struct Case {
        const char* name;
        std::optional<FakeBioDataManager::Value> known;
        bool isLoaded;
    };
    // Each case checks the report made at build time from whatever the user's subject already
    // holds.
    const Case cases[] = {
        {"nothing heard yet", std::nullopt, false},
        {"a bio", std::optional<std::string>("Hi"), true},
        {"an empty bio", std::optional<std::string>(""), false},
        {"a failure", failure, false},
    };
    for (const auto& c : cases) {
        // A distinct user per case, since the fake keeps each user's last result.
        const auto user = std::string("u-") + c.name;
        if (c.known) publish(*c.known, user);
        const auto [flow, isLoaded] = buildSection(user);
        EXPECT_EQ(isLoaded, c.isLoaded) << c.name;
        EXPECT_EQ(listener->reports().back(), bioReport(c.isLoaded)) << c.name;
    }
}

TEST_F(ProfileBioSectionTest, EveryResultBecomesTheShownBioAndSaysWhetherThereIsOne)
{
    struct Case {
        const char* name;
        FakeBioDataManager::Value result;
        std::optional<std::string> shown;
        bool isLoaded;
    };
    // Cases run in order on one section, so each shows that its result replaces the last,
    // including recovering after a failure.
    const Case cases[] = {
        {"a bio", std::optional<std::string>("Climbing, coffee, more climbing"), "Climbing, coffee, more climbing",
         true},
        {"an empty bio is shown but is no content", std::optional<std::string>(""), "", false},
        {"no bio", std::optional<std::string>(), std::nullopt, false},
        {"a bio again", std::optional<std::string>("Back from the Alps"), "Back from the Alps", true},
        {"a failure takes the bio away", failure, std::nullopt, false},
        {"a bio after a failure is shown again", std::optional<std::string>("Hi"), "Hi", true},
    };
    const auto [flow, isLoaded] = buildSection();
    flow->start();
    for (const auto& c : cases) {
        publish(c.result);
        // An empty string is kept as shown text; absence and failure both give nullopt.
        EXPECT_EQ(viewState(), ProfileBioViewState{c.shown}) << c.name;
        EXPECT_EQ(listener->reports().back(), bioReport(c.isLoaded)) << c.name;
    }
}

TEST_F(ProfileBioSectionTest, FollowsTheBioAndReportsFromItsBuildToItsReleaseStartedOrNot)
{
    const auto [flow, isLoaded] = buildSection();
    publish(std::optional<std::string>("Hello"));
    // Records reach the view before start().
    EXPECT_EQ(viewState(), ProfileBioViewState{"Hello"});

    flow->start();
    publish(failure);
    flow->end();
    publish(std::optional<std::string>("Hello again"));

    EXPECT_EQ(viewState(), ProfileBioViewState{"Hello again"});
    // Build gives false, Hello gives true, the failure gives false, and the bio after end() gives
    // true.
    EXPECT_THAT(listener->reports(), ElementsAre(bioReport(false), bioReport(true), bioReport(false), bioReport(true)));
}

TEST_F(ProfileBioSectionTest, ReportsOnTheThreadTheBioArrivesOn)
{
    const auto [flow, isLoaded] = buildSection();
    flow->start();

    std::thread::id delivering;
    std::thread host([&] {
        delivering = std::this_thread::get_id();
        publish(std::optional<std::string>("From afar"));
    });
    host.join();

    const auto reports = listener->reports();
    // The build report plus the one sent from the host thread.
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[1], bioReport(true));
    // Compared on its own, since report equality ignores the thread.
    EXPECT_EQ(reports[1].thread, delivering);
}

TEST_F(ProfileBioSectionTest, AsAScreenSectionItReportsOnlyToABioSectionListener)
{
    const auto plain = std::make_shared<PlainSectionListener>();
    const auto ignored = builder.build(std::weak_ptr<ProfileSectionListener>(plain), "u1");
    const auto heard = builder.build(std::weak_ptr<ProfileSectionListener>(listener), "u2");

    ignored.flow->start();
    heard.flow->start();
    publish(std::optional<std::string>("One"), "u1");
    publish(std::optional<std::string>("Two"), "u2");

    EXPECT_EQ(plain->calls, 0);
    // Only u2's section reports: false at build, true for its bio.
    EXPECT_THAT(listener->reports(), ElementsAre(bioReport(false), bioReport(true)));
}

TEST_F(ProfileBioSectionTest, ReleasingTheSectionEndsItsBioAndLeavesNothingAlive)
{
    const LeakTracker tracker;
    {
        const auto [flow, isLoaded] = buildSection();
        flow->start();
        flow->end();
        // Ending keeps the subscription while the section is held.
        EXPECT_EQ(*dependency->dataManager->liveObservers, 1);
    }
    {
        // Never started and released at once; its subscription must go too.
        const auto unstarted = buildSection();
    }

    // Both sections released: no observer left, and no leak-tracked node alive.
    EXPECT_EQ(*dependency->dataManager->liveObservers, 0);
    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
