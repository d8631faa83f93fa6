/*
 * Tests the profile experiences section built by ProfileExperiencesBuilderImp against an in-memory
 * dependency. The tests cover the view it makes and the host services that view receives, and
 * whose series it shows: the profile's for another user, or for the viewer's own profile the
 * stored viewer series, gated by a flag. They also cover which colours it shows depending on where
 * the profile was opened from, what it reports to its listener, and that releasing it unregisters
 * everything. Each test builds through the fixture's builder or through a fresh dependency per
 * case. It then drives the dependency's users, themes and key values and reads the view state held
 * by the fake view factory's view.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "experiences/experiences_section_dependency.h"
#include "experiences/profile_experiences_builder_imp.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using namespace zeruv::testing;

const Series summer{.episodes = {Episode{.number = 1}, Episode{.number = 2}}, .title = "Summer"};
const Series winter{.episodes = {Episode{.number = 1}}, .title = "Winter"};
const AppTheme::Experiences campaignColors{.title = AppTheme::Color(Color::fromRgb(0x102030))};

// Uses the same user id, "u1", that every build in this file passes.
ProfileDetailUser profile(std::optional<Series> series)
{
    return {.userID = "u1", .series = std::move(series)};
}

// A promotional theme carrying campaignColors, delivered after a build to see whether the section
// follows theme colours.
AppTheme campaignTheme()
{
    return {.kind = AppTheme::Kind::promotional, .experiences = campaignColors};
}

class ProfileExperiencesSectionTest : public ::testing::Test {
protected:
    ProfileSectionBuildResult buildSection()
    {
        // The listener goes in as a weak_ptr, so the fixture's shared_ptr is what keeps it alive
        // for the whole test.
        return builder.build(std::weak_ptr<ProfileExperiencesListener>(listener), "u1");
    }

    std::optional<ProfileExperiencesViewState> viewState() const { return dependency->views->currentViewState(); }

    // Switches the section from the profile's series to the viewer's stored series, which the
    // show-experiences flag gates.
    void previewOwnProfile() const { dependency->config.isCurrentUserProfile = true; }

    const std::shared_ptr<ExperiencesSectionDependency> dependency = std::make_shared<ExperiencesSectionDependency>();
    const std::shared_ptr<SpyExperiencesListener> listener = std::make_shared<SpyExperiencesListener>();
    // Declared after dependency and listener, because members are initialised in declaration order
    // and the builder needs the dependency to exist.
    ProfileExperiencesBuilderImp builder{dependency};
};

TEST_F(ProfileExperiencesSectionTest, IsAnExperiencesSectionWithTheHostsViewAndStyle)
{
    // Set before building so the test can see the flag reach the made view.
    dependency->designSystem = true;
    const auto [flow, isLoaded] = buildSection();

    EXPECT_EQ(flow->sectionType(), ProfileSectionType::experiences);
    EXPECT_FALSE(flow->isStarted());
    ASSERT_EQ(dependency->views->made.size(), 1U);
    const auto& made = dependency->views->made[0];
    EXPECT_EQ(flow->viewControllable(), made.view.lock());
    EXPECT_EQ(made.imageService, dependency->images);
    EXPECT_EQ(made.vov, dependency->styles);
    EXPECT_TRUE(made.isDeprecatedDesignSystemCoverageEnabled);
    EXPECT_EQ(made.themeConfig, dependency->theme);
    EXPECT_EQ(made.localizer, dependency->texts);
    EXPECT_NE(made.analytics.lock(), nullptr);
    // A live receiver on the made view shows that the section connected itself to its view during
    // build.
    EXPECT_NE(made.view.lock()->receiver.lock(), nullptr);
}

TEST_F(ProfileExperiencesSectionTest, TheConfigurationDecidesWhoseSeriesIsShownAndInWhichColours)
{
    struct Case {
        const char* name;
        bool isCurrentUserProfile;
        ProfileDetailOpenFrom openFrom;
        bool viewerShowsExperiences;
        std::optional<Series> series;
        bool themeColours; // otherwise the application's own
    };
    const auto likeNotification = ProfileDetailOpenFrom::likeNotification;
    const auto starlist = ProfileDetailOpenFrom::starlist;
    // The flag only matters on the own profile: the second case turns it off and still shows
    // summer, the profile's series. On the own profile, the stored winter replaces summer even
    // though the profile carries summer.
    const Case cases[] = {
        {"another's profile", false, starlist, true, summer, false},
        {"another's profile from a like notification", false, likeNotification, false, summer, true},
        {"own profile", true, starlist, true, winter, false},
        {"own profile from a like notification", true, likeNotification, true, winter, true},
        {"own profile, experiences not shown", true, likeNotification, false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto caseDependency = std::make_shared<ExperiencesSectionDependency>();
        caseDependency->config.isCurrentUserProfile = c.isCurrentUserProfile;
        caseDependency->config.openFrom = c.openFrom;
        caseDependency->storeViewerSeries(winter);
        caseDependency->setShowsExperiences(c.viewerShowsExperiences);
        // Everything is in place before build, so the section must pick up the current values when
        // it is built.
        caseDependency->users.send(profile(summer));
        const auto caseListener = std::make_shared<SpyExperiencesListener>();

        const auto section = ProfileExperiencesBuilderImp(caseDependency)
                                 .build(std::weak_ptr<ProfileExperiencesListener>(caseListener), "u1");
        // The theme arrives only after build, so the section must follow later theme deliveries.
        caseDependency->themes->deliver(campaignTheme());

        EXPECT_EQ(section.sectionVisiblity, c.series.has_value());
        // Outside a like notification the theme is an engaged but empty Experiences, not nullopt,
        // even though the campaign theme was delivered.
        EXPECT_EQ(caseDependency->views->currentViewState(),
                  (ProfileExperiencesViewState{
                      .series = c.series,
                      .theme = c.themeColours ? campaignColors : AppTheme::Experiences{},
                  }));
        EXPECT_EQ(caseListener->reports().back(), experiencesReport(c.series.has_value()));
    }
}

TEST_F(ProfileExperiencesSectionTest, FromALikeNotificationItFollowsTheThemesColours)
{
    dependency->config.openFrom = ProfileDetailOpenFrom::likeNotification;
    dependency->users.send(profile(summer));
    const auto section = buildSection();
    // No theme yet: no colours, which leaves the application's own.
    EXPECT_EQ(viewState()->theme, std::nullopt);

    dependency->themes->deliver(campaignTheme());
    EXPECT_EQ(viewState()->theme, campaignColors);
    // A theme without experiences colours takes the colours back to nullopt.
    dependency->themes->deliver(AppTheme{});
    EXPECT_EQ(viewState()->theme, std::nullopt);
}

TEST_F(ProfileExperiencesSectionTest, OwnProfileShowsTheStoredSeriesOnlyWhileTheFlagIsOn)
{
    previewOwnProfile();
    dependency->storeViewerSeries(winter);
    dependency->setShowsExperiences(false);
    dependency->users.send(profile(summer));
    // With the flag off at build, nothing is shown and isLoaded is false, even though the profile
    // carries a series.
    const auto [flow, isLoaded] = buildSection();
    EXPECT_FALSE(isLoaded);
    EXPECT_EQ(viewState()->series, std::nullopt);

    std::thread::id host;
    // The flag is turned on from another thread. The view state and the report are updated before
    // join returns, and the report records that thread's id.
    std::thread([&] {
        host = std::this_thread::get_id();
        dependency->setShowsExperiences(true);
    }).join();
    EXPECT_EQ(viewState()->series, winter);
    const auto reports = listener->reports();
    ASSERT_THAT(reports, ElementsAre(experiencesReport(false), experiencesReport(true)));
    EXPECT_EQ(reports[1].thread, host);

    flow->start();
    // Once started, storing a different viewer series shows it at once.
    dependency->storeViewerSeries(summer);
    EXPECT_EQ(viewState()->series, summer);
    flow->end();
    // Even after end the section still follows the key. Removing it reads as the flag being off,
    // which hides the series and reports false.
    ASSERT_TRUE(dependency->keyValues->remove(dependency->showExperiencesKey));
    EXPECT_EQ(viewState()->series, std::nullopt);
    EXPECT_EQ(listener->reports().back(), experiencesReport(false));
}

TEST_F(ProfileExperiencesSectionTest, ShowsAndHidesItselfAsAnothersSeriesArrivesLateAndGoesEmpty)
{
    // No profile has been sent yet, so build reports false exactly once.
    const auto [flow, isLoaded] = buildSection();
    EXPECT_FALSE(isLoaded);
    EXPECT_THAT(listener->reports(), ElementsAre(experiencesReport(false)));

    std::thread([&] { dependency->users.send(profile(summer)); }).join();
    EXPECT_EQ(viewState()->series, summer);
    EXPECT_EQ(listener->reports().back(), experiencesReport(true));

    // A series with no episodes counts as no content and reports false.
    dependency->users.send(profile(Series{.title = "Nothing yet"}));
    EXPECT_EQ(listener->reports().back(), experiencesReport(false));
    dependency->users.send(profile(winter));
    EXPECT_EQ(listener->reports().back(), experiencesReport(true));
    // A missing user clears the series.
    dependency->users.send(std::nullopt);
    EXPECT_EQ(viewState()->series, std::nullopt);
    EXPECT_EQ(listener->reports().back(), experiencesReport(false));
}

TEST_F(ProfileExperiencesSectionTest, IsShownAtOnceWhenItsSeriesIsThereWhenBuilt)
{
    struct Case {
        const char* name;
        bool isCurrentUserProfile;
    };
    // Another's case has a profile series and the flag off; the own case has no profile series and
    // the flag on. Either way there is content at build.
    for (const auto& c : {Case{"another's series", false}, Case{"own series", true}}) {
        SCOPED_TRACE(c.name);
        const auto caseDependency = std::make_shared<ExperiencesSectionDependency>();
        caseDependency->config.isCurrentUserProfile = c.isCurrentUserProfile;
        caseDependency->users.send(profile(c.isCurrentUserProfile ? std::nullopt : std::optional(summer)));
        caseDependency->storeViewerSeries(winter);
        caseDependency->setShowsExperiences(c.isCurrentUserProfile);
        const auto caseListener = std::make_shared<SpyExperiencesListener>();

        const auto section = ProfileExperiencesBuilderImp(caseDependency)
                                 .build(std::weak_ptr<ProfileExperiencesListener>(caseListener), "u1");

        // With content already there at build, the section is visible and reports true once, with
        // no earlier false.
        EXPECT_TRUE(section.sectionVisiblity);
        EXPECT_THAT(caseListener->reports(), ElementsAre(experiencesReport(true)));
    }
}

TEST_F(ProfileExperiencesSectionTest, ReleasingTheSectionLeavesNothingAliveAndNothingFollowed)
{
    // Created before any build, so every node made by the builds below is tracked.
    const LeakTracker tracker;
    previewOwnProfile();
    dependency->storeViewerSeries(winter);
    {
        const auto [flow, isLoaded] = buildSection();
        flow->start();
        // While started on the own profile, the section holds two key-value registrations, one
        // theme observer and one user observer.
        EXPECT_EQ(*dependency->keyValues->liveRegistrations, 2);
        EXPECT_EQ(dependency->themes->observerCount(), 1U);
        EXPECT_EQ(*dependency->liveUserObservers, 1);
        flow->end();
    }
    {
        // A section that was never started must also leave nothing behind.
        const auto unstarted = buildSection();
    }

    EXPECT_EQ(*dependency->keyValues->liveRegistrations, 0);
    EXPECT_EQ(dependency->themes->observerCount(), 0U);
    EXPECT_EQ(*dependency->liveUserObservers, 0);
    EXPECT_TRUE(noLeakedNodes(tracker));
    // The handler call count and the report count are taken before the flag is flipped. Neither
    // moving shows that no handler is left registered.
    const auto calls = dependency->keyValues->handlerCalls->load();
    const auto reports = listener->reports().size();
    dependency->setShowsExperiences(true);
    EXPECT_EQ(*dependency->keyValues->handlerCalls, calls);
    EXPECT_EQ(listener->reports().size(), reports);
}

} // namespace
} // namespace zeruv
