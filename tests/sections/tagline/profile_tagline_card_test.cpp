/*
 * Tests the tagline card from the plugin's offer through to the state its view receives. The
 * fixture wires a spy view factory into an in-memory dependency, wraps that in a plugin component
 * and builds cards through the builder, with `Screen` as the listener. Profiles and the tagline
 * switch are pushed in through the dependency, and the tests read back the view state the spy
 * records, the number of times the switch was read and how many subscriptions are still alive.
 */
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/any_publisher.h"
#include "section_contract/config/profile_detail.h"
#include "section_contract/support/spy_section_view.h"
#include "sections/tagline/profile_tagline_builder_imp.h"
#include "sections/tagline/profile_tagline_plugin_imp.h"
#include "sections/tagline/support/tagline_card_dependency.h"
#include "sections/tagline/support/taglines.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using namespace zeruv::testing;

using SpyTaglineViewFactory = SpySectionViewFactory<ProfileTaglineViewFactory>;

// A listener with no behaviour: the builder needs one, and these tests never check what it hears.
class Screen final : public ProfileTaglineListener {};

// Replaces the media with exactly two assets on one url: the first is always an image and the
// second has the given kind. A photos-only profile and a profile with a video therefore differ
// only in that second kind.
ProfileDetailUser withMedia(ProfileDetailUser profile, MediaAsset::Kind second)
{
    const auto url = *Url::parse("https://media.example.com/1");
    profile.sortedMediaAssets = {MediaAsset{.kind = MediaAsset::Kind::image, .url = url},
                                 MediaAsset{.kind = second, .url = url}};
    return profile;
}

// Members are built in declaration order, so the spy factory exists before the dependency that
// hands it out, and the dependency exists before the plugin component and builder that read it.
class ProfileTaglineCardTest : public ::testing::Test {
protected:
    std::shared_ptr<ProfileTaglineFlow> buildCard() { return builder.build(screen); }
    void setSwitch(bool isOn) { dependency->config->set(ProfileDetail::isTaglineEnabled(), isOn); }
    void publish(const std::optional<ProfileDetailUser>& profile) { dependency->profiles->publish(profile); }
    // Reports what the spy factory holds as the current view state, which is empty while no view
    // has been made.
    std::optional<ProfileTaglineViewState> viewState() const { return views->currentViewState(); }

    const std::shared_ptr<SpyTaglineViewFactory> views = std::make_shared<SpyTaglineViewFactory>();
    const std::shared_ptr<TaglineCardDependency> dependency = std::make_shared<TaglineCardDependency>(views);
    const std::shared_ptr<ProfileTaglinePluginComponent> pluginComponent =
        std::make_shared<ProfileTaglinePluginComponent>(dependency);
    const std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    ProfileTaglineBuilderImp builder{pluginComponent};
};

// The switch-read counts show the order of the checks: with no profile the plugin decides without
// reading the switch (0 reads), and otherwise it reads the switch once. A card is offered only for
// a present profile with no video while the switch is on.
TEST_F(ProfileTaglineCardTest, ThePluginOffersTheCardForAKnownProfileWithoutVideoWhileSwitchedOn)
{
    struct Case {
        const char* name;
        std::optional<ProfileDetailUser> profile;
        bool isSwitchOn;
        bool isOffered;
        int switchReads;
    };
    const auto photos = withMedia(profileWith({sourdough}), MediaAsset::Kind::image);
    const Case cases[] = {
        {"no profile: the switch is not read", std::nullopt, true, false, 0},
        {"photos only, switched on", photos, true, true, 1},
        {"photos only, switched off", photos, false, false, 1},
        {"a video among the photos", withMedia(profileWith({sourdough}), MediaAsset::Kind::video), true, false, 1},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh dependency, so read counts start at zero and no profile carries
        // over from an earlier case; only the spy factory is shared.
        const auto dependency = std::make_shared<TaglineCardDependency>(views);
        // The profile and the switch are set before `create`, so the plugin decides from the
        // values already current.
        dependency->profiles->publish(c.profile);
        dependency->config->set(ProfileDetail::isTaglineEnabled(), c.isSwitchOn);
        ProfileTaglinePluginImp plugin{std::make_shared<ProfileTaglinePluginComponent>(dependency)};

        EXPECT_EQ(plugin.create().has_value(), c.isOffered) << c.name;
        EXPECT_EQ(dependency->config->reads, c.switchReads) << c.name;
    }
}

TEST_F(ProfileTaglineCardTest, ThePluginsBuilderMakesACardWithTheHostsViewAndImages)
{
    setSwitch(true);
    publish(profileWith({sourdough}));
    ProfileTaglinePluginImp plugin{pluginComponent};

    const auto offered = plugin.create();
    ASSERT_TRUE(offered.has_value());
    // The card that the offered builder makes, with the fixture's screen as its listener.
    const auto card = (*offered)->build(screen);

    // Building alone does not start the card.
    EXPECT_FALSE(card->isStarted());
    ASSERT_EQ(views->made.size(), 1U);
    const auto view = views->made[0].view.lock();
    EXPECT_EQ(card->viewControllable(), view);
    // The view has been given a receiver by the time the card is built.
    EXPECT_NE(view->receiver.lock(), nullptr);
    // The view already holds the first tagline even though the card was never started.
    EXPECT_EQ(viewState(), ProfileTaglineViewState{sourdough});
}

// All the steps run in order on one started card. Each step sets the switch and then publishes the
// profile, so a tagline appears only while the switch is on and the profile has at least one
// tagline, and only the first one is shown.
TEST_F(ProfileTaglineCardTest, ShowsTheProfilesFirstTaglineWhileTheSwitchIsOn)
{
    struct Step {
        const char* name;
        bool isSwitchOn;
        std::optional<ProfileDetailUser> profile;
        std::optional<Tagline> shown;
    };
    const Step steps[] = {
        {"no profile yet", true, std::nullopt, std::nullopt},
        {"two taglines: the first", true, profileWith({sourdough, marathon}), sourdough},
        {"the switch turned off clears the card", false, profileWith({sourdough, marathon}), std::nullopt},
        {"switched on again", true, profileWith({sourdough, marathon}), sourdough},
        {"the profile loses its taglines", true, profileWith({}), std::nullopt},
        {"a new first tagline", true, profileWith({marathon, sourdough}), marathon},
        {"the profile goes", true, std::nullopt, std::nullopt},
    };
    const auto card = buildCard();
    card->start();
    for (const auto& step : steps) {
        setSwitch(step.isSwitchOn);
        publish(step.profile);
        EXPECT_EQ(viewState(), ProfileTaglineViewState{step.shown}) << step.name;
    }
}

// Only distinct states reach the view. The initial empty state is delivered at once. The first
// sourdough profile adds one state. The repeat, the rename that keeps sourdough first, and setting
// the already-on switch again add nothing, which leaves exactly two entries.
TEST_F(ProfileTaglineCardTest, TheSameCardReachesTheViewOnce)
{
    setSwitch(true);
    const auto card = buildCard();
    card->start();
    std::vector<ProfileTaglineViewState> rendered;
    // The sink on the last made view's state stream records every state delivered after this
    // point, and `rendering` holds it until the test ends.
    const auto rendering =
        views->made.back().viewState.sink([&](const ProfileTaglineViewState& state) { rendered.push_back(state); });

    publish(profileWith({sourdough}));
    publish(profileWith({sourdough}));
    auto renamed = profileWith({sourdough, marathon});
    renamed.firstName = "Marenka";
    publish(renamed);
    setSwitch(true);

    EXPECT_THAT(rendered, ElementsAre(ProfileTaglineViewState{}, ProfileTaglineViewState{sourdough}));
}

TEST_F(ProfileTaglineCardTest, ShowsAProfileThatArrivesLaterFromAnotherThread)
{
    setSwitch(true);
    const auto card = buildCard();
    card->start();
    EXPECT_EQ(viewState(), ProfileTaglineViewState{});

    // The thread is joined before the check, so the publish has completed, though on a thread
    // other than the test's.
    std::thread([&] { publish(profileWith({marathon})); }).join();

    EXPECT_EQ(viewState(), ProfileTaglineViewState{marathon});
}

// A card keeps one subscription on the profile source and one on the config, even after `end`, for
// as long as the card itself lives. Releasing it drops both. A card that is built but never
// started also leaves none, and the leak tracker finds no node left alive.
TEST_F(ProfileTaglineCardTest, ReleasingTheCardEndsWhatItFollowsAndLeavesNothingAlive)
{
    const LeakTracker tracker;
    setSwitch(true);
    publish(profileWith({sourdough}));
    {
        const auto card = buildCard();
        card->start();
        card->end();
        // Still one each here: `end` alone does not give up the subscriptions while the card
        // object exists.
        EXPECT_EQ(*dependency->profiles->liveObservers, 1);
        EXPECT_EQ(*dependency->config->liveObservers, 1);
    }
    {
        // A card that is built and released without `start`; it must not keep subscriptions
        // either.
        const auto unstarted = buildCard();
    }

    EXPECT_EQ(*dependency->profiles->liveObservers, 0);
    EXPECT_EQ(*dependency->config->liveObservers, 0);
    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
