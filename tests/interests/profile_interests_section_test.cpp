/*
 * Tests ProfileInterestsBuilderImp against the in-memory InterestsSectionDependency. Coverage
 * spans what the view is built with, and how the configuration and the two switches choose the
 * shown list, the highlight, the design-token flag and the theme. Also covered: following later
 * theme, switch and profile changes, the viewer's own profile using stored interests, dropping
 * repeated states, and the loaded reports sent to the listener. The last test checks that
 * releasing a section leaves no live nodes or open subscriptions.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/log.h"
#include "host/domain/flurry.h"
#include "host/domain/session.h"
#include "interests/interests_section_dependency.h"
#include "interests/profile_interests_builder_imp.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace zeruv::testing;

const Interest hiking{.id = "i1", .name = "Hiking"};
const Interest jazz{.id = "i2", .name = "Jazz"};
const Interest chess{.id = "i3", .name = "Chess"};

// The user id matches the "u1" passed to build; the name parameter lets a test change something
// that is not rendered.
ProfileDetailUser profile(std::vector<Interest> interests, std::string name = "Ana")
{
    return {.userID = "u1", .firstName = std::move(name), .interests = std::move(interests)};
}

// A non-default theme, so a published theme can be told apart from the empty AppTheme{}.
AppTheme campaignTheme()
{
    return {.kind = AppTheme::Kind::promotional,
            .experiences = AppTheme::Experiences{.title = AppTheme::Color(Color::fromRgb(0x112233))}};
}

class ProfileInterestsSectionTest : public ::testing::Test {
protected:
    // The listener is passed weakly; the fixture's shared pointer keeps it alive.
    ProfileSectionBuildResult buildSection()
    {
        return builder.build(std::weak_ptr<ProfileInterestsListener>(listener), "u1");
    }

    std::optional<ProfileInterestsViewState> viewState() const { return dependency->views->currentViewState(); }

    void setSwitches(bool isUIEngineEnabled, bool usingUIEngine) const
    {
        dependency->switches->setValue(Session::isUIEngineEnabled(), isUIEngineEnabled);
        dependency->switches->setValue(Flurry::usingUIEngine(), usingUIEngine);
    }

    const std::shared_ptr<InterestsSectionDependency> dependency = std::make_shared<InterestsSectionDependency>();
    const std::shared_ptr<SpyInterestsListener> listener = std::make_shared<SpyInterestsListener>();
    // Declared after dependency, so it is constructed from an already-initialised dependency.
    ProfileInterestsBuilderImp builder{dependency};
};

TEST_F(ProfileInterestsSectionTest, IsAnInterestsSectionWithTheHostsViewAndStyle)
{
    // Passed straight through to the view factory, independent of the switches.
    dependency->designSystem = true;
    const auto [flow, isLoaded] = buildSection();

    EXPECT_EQ(flow->sectionType(), ProfileSectionType::interests);
    // Building alone does not start the flow.
    EXPECT_FALSE(flow->isStarted());
    ASSERT_EQ(dependency->views->made.size(), 1U);
    const auto& made = dependency->views->made[0];
    EXPECT_EQ(flow->viewControllable(), made.view.lock());
    EXPECT_EQ(made.vov, dependency->styles);
    EXPECT_TRUE(made.isDeprecatedDesignSystemCoverageEnabled);
    EXPECT_EQ(made.themeConfig, dependency->theme);
    // The section supplies its own analytics and wires the view's receiver during build.
    EXPECT_NE(made.analytics.lock(), nullptr);
    EXPECT_NE(made.view.lock()->receiver.lock(), nullptr);
}

TEST_F(ProfileInterestsSectionTest, TheConfigurationAndTheSwitchesDecideWhatIsShownAndHow)
{
    struct Case {
        const char* name;
        bool isCurrentUserProfile;
        ProfileDetailOpenFrom openFrom;
        bool isUIEngineEnabled;
        bool usingUIEngine;
        std::vector<Interest> shown;
        bool highlighted;
        bool designTokens;
        bool publishedTheme; // otherwise the empty theme
    };
    const std::vector<Interest> profiles{hiking, jazz};
    const std::vector<Interest> viewers{jazz, chess};
    const auto likeNotification = ProfileDetailOpenFrom::likeNotification;
    const auto starlist = ProfileDetailOpenFrom::starlist;
    // Another's profile always shows its own interests, highlighted. Only from a like notification
    // is the theme published, and only there do both switches on give design tokens. For example,
    // row two has both switches on and shows tokens, while row three turns one off and loses them
    // but keeps the theme. Own profiles show the viewer's stored list without a highlight.
    const Case cases[] = {
        {"another's profile", false, starlist, true, true, profiles, true, false, false},
        {"another's profile from a like notification", false, likeNotification, true, true, profiles, true, true, true},
        {"only the session switch on", false, likeNotification, true, false, profiles, true, false, true},
        {"only the analytics switch on", false, likeNotification, false, true, profiles, true, false, true},
        {"both switches off", false, likeNotification, false, false, profiles, true, false, true},
        {"own profile", true, ProfileDetailOpenFrom::profilePreview, true, true, viewers, false, false, false},
        {"own profile from a like notification", true, likeNotification, true, true, viewers, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto caseDependency = std::make_shared<InterestsSectionDependency>();
        caseDependency->config.isCurrentUserProfile = c.isCurrentUserProfile;
        caseDependency->config.openFrom = c.openFrom;
        caseDependency->switches->setValue(Session::isUIEngineEnabled(), c.isUIEngineEnabled);
        caseDependency->switches->setValue(Flurry::usingUIEngine(), c.usingUIEngine);
        caseDependency->storeViewerInterests(viewers);
        caseDependency->themes->themes.send(campaignTheme());
        caseDependency->users.send(profile(profiles));

        const auto section =
            ProfileInterestsBuilderImp(caseDependency).build(std::weak_ptr<ProfileInterestsListener>(listener), "u1");

        // Every row shows a non-empty list, so the section is visible in each.
        EXPECT_TRUE(section.sectionVisiblity);
        EXPECT_EQ(caseDependency->views->currentViewState(),
                  (ProfileInterestsViewState{
                      .isDeprecatedDesignSystemCoverageEnabled = c.designTokens,
                      .currentUserInterests = viewers,
                      .interests = c.shown,
                      .highlightCommonPassion = c.highlighted,
                      .appTheme = c.publishedTheme ? std::optional(campaignTheme()) : std::optional(AppTheme{}),
                  }));
    }
}

TEST_F(ProfileInterestsSectionTest, FollowsTheThemeAndTheSwitchesAfterItIsBuilt)
{
    dependency->config.openFrom = ProfileDetailOpenFrom::likeNotification;
    dependency->users.send(profile({hiking}));
    const auto section = buildSection();
    // From a like notification no theme is no theme, not the empty one.
    EXPECT_EQ(viewState()->appTheme, std::nullopt);
    // The switches start off, so there are no design tokens yet.
    EXPECT_FALSE(viewState()->isDeprecatedDesignSystemCoverageEnabled);

    dependency->themes->themes.send(campaignTheme());
    EXPECT_EQ(viewState()->appTheme, campaignTheme());

    // Session and analytics switches both on: tokens appear; turning the session switch off
    // removes them again.
    setSwitches(true, true);
    EXPECT_TRUE(viewState()->isDeprecatedDesignSystemCoverageEnabled);
    setSwitches(false, true);
    EXPECT_FALSE(viewState()->isDeprecatedDesignSystemCoverageEnabled);
}

TEST_F(ProfileInterestsSectionTest, OwnProfileShowsTheStoredInterestsWhateverTheProfileCarries)
{
    dependency->config.isCurrentUserProfile = true;
    dependency->storeViewerInterests({chess});
    const auto [flow, isLoaded] = buildSection();
    // The stored interests need no profile.
    EXPECT_TRUE(isLoaded);
    EXPECT_EQ(viewState()->interests, std::vector<Interest>{chess});

    // Profiles sent after build are ignored on the viewer's own profile: the list stays the same
    // and no further report follows.
    dependency->users.send(profile({hiking, jazz}));
    dependency->users.send(profile({}));

    EXPECT_EQ(viewState()->interests, std::vector<Interest>{chess});
    EXPECT_FALSE(viewState()->highlightCommonPassion);
    EXPECT_THAT(listener->reports(), ElementsAre(interestsReport(true)));
}

TEST_F(ProfileInterestsSectionTest, WithoutReadableStoredInterestsTheViewersListIsEmpty)
{
    struct Case {
        const char* name;
        std::optional<nlohmann::json> stored;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt},
        {"an object of another shape", nlohmann::json{{"maximumCount", 5}}},
        {"an empty list", nlohmann::json(Interests{})},
    };
    // Catches the log from the unreadable case; its entries are not checked here.
    const LogCapture unreadable;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool isCurrentUserProfile : {false, true}) {
            const auto caseDependency = std::make_shared<InterestsSectionDependency>();
            caseDependency->config.isCurrentUserProfile = isCurrentUserProfile;
            if (c.stored) {
                ASSERT_TRUE(
                    caseDependency->userDefaults->setObject(InterestsSectionDependency::interestsKey, *c.stored));
            }
            caseDependency->users.send(profile({hiking}));

            const auto section = ProfileInterestsBuilderImp(caseDependency)
                                     .build(std::weak_ptr<ProfileInterestsListener>(listener), "u1");

            const auto state = caseDependency->views->currentViewState();
            EXPECT_THAT(state->currentUserInterests, IsEmpty());
            // Nothing of the viewer's to show on their own profile; another's shows as it is.
            EXPECT_EQ(state->interests, isCurrentUserProfile ? std::vector<Interest>{} : std::vector<Interest>{hiking});
            // Visible only on another's profile, where the profile's own interests are shown.
            EXPECT_EQ(section.sectionVisiblity, !isCurrentUserProfile);
        }
    }
}

TEST_F(ProfileInterestsSectionTest, AStateEqualToTheLastIsDropped)
{
    dependency->users.send(profile({hiking}));
    const auto section = buildSection();
    std::vector<ProfileInterestsViewState> states;
    // Subscribes directly to record every emitted state, not just the latest.
    const auto recording = dependency->views->made[0].viewState.sink(
        [&](const ProfileInterestsViewState& state) { states.push_back(state); });
    ASSERT_EQ(states.size(), 1U);

    // Identical interests, a name change, the switches and the theme all leave the state unchanged
    // when not opened from a like notification, so nothing is emitted.
    dependency->users.send(profile({hiking}));
    dependency->users.send(profile({hiking}, "Another name"));
    setSwitches(true, true);                          // not from a like notification: no design tokens either way
    dependency->themes->themes.send(campaignTheme()); // not from a like notification: the empty theme
    EXPECT_EQ(states.size(), 1U);

    dependency->users.send(profile({hiking, jazz}));
    ASSERT_EQ(states.size(), 2U);
    EXPECT_EQ(states[1].interests, (std::vector<Interest>{hiking, jazz}));
    // The listener also gets nothing for the dropped states: one report at build and one for the
    // changed list.
    EXPECT_THAT(listener->reports(), ElementsAre(interestsReport(true), interestsReport(true)));
}

TEST_F(ProfileInterestsSectionTest, ShowsAndHidesItselfAsAProfileArrivesLateAndGoesEmpty)
{
    const auto [flow, isLoaded] = buildSection();
    // No profile yet, so the section starts hidden and reports false at once.
    EXPECT_FALSE(isLoaded);
    EXPECT_THAT(listener->reports(), ElementsAre(interestsReport(false)));

    std::thread::id host;
    // The profile arrives on another thread, and the report must come on that same thread.
    std::thread([&] {
        host = std::this_thread::get_id();
        dependency->users.send(profile({hiking, jazz}));
    }).join();

    EXPECT_EQ(viewState()->interests, (std::vector<Interest>{hiking, jazz}));
    auto reports = listener->reports();
    ASSERT_THAT(reports, ElementsAre(interestsReport(false), interestsReport(true)));
    EXPECT_EQ(reports[1].thread, host);

    // Started or not, it keeps following.
    flow->start();
    // The empty profile reports false; after end, nullopt adds no report because the state stays
    // hidden, and then chess reports true.
    dependency->users.send(profile({}));
    flow->end();
    dependency->users.send(std::nullopt);
    dependency->users.send(profile({chess}));
    EXPECT_THAT(listener->reports(), ElementsAre(interestsReport(false), interestsReport(true), interestsReport(false),
                                                 interestsReport(true)));
}

TEST_F(ProfileInterestsSectionTest, IsShownAtOnceWhenItsProfileHasInterestsWhenBuilt)
{
    dependency->users.send(profile({hiking}));
    const auto [flow, isLoaded] = buildSection();

    EXPECT_TRUE(isLoaded);
    EXPECT_THAT(listener->reports(), ElementsAre(interestsReport(true)));
}

TEST_F(ProfileInterestsSectionTest, ReleasingTheSectionLeavesNothingAliveAndNothingFollowed)
{
    const LeakTracker tracker;
    dependency->users.send(profile({hiking}));
    {
        // While the section lives, each observed publisher has exactly one subscription.
        const auto [flow, isLoaded] = buildSection();
        flow->start();
        EXPECT_EQ(*dependency->liveUserObservers, 1);
        EXPECT_EQ(*dependency->themes->liveObservers, 1);
        flow->end();
    }
    {
        // A section that was never started must also release everything.
        const auto unstarted = buildSection();
    }

    EXPECT_EQ(*dependency->liveUserObservers, 0);
    EXPECT_EQ(*dependency->themes->liveObservers, 0);
    EXPECT_TRUE(noLeakedNodes(tracker));
    const auto reports = listener->reports().size();
    // After release, a new profile must not reach the listener.
    dependency->users.send(profile({}));
    EXPECT_EQ(listener->reports().size(), reports);
}

} // namespace
} // namespace zeruv
