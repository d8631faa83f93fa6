/*
 * Tests the whisper card's plugin and builder: when the card is offered, how a built card is wired
 * to its view and note, and teardown. A shared in-memory dependency holds the switch and the
 * host's suppression flag, and `pluginComponent` adds a config data manager for a chosen open-from
 * source. A spy view factory records each view made and the note it was given.
 */
#include <memory>

#include <gtest/gtest.h>

#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "section_contract/config/profile_detail.h"
#include "section_contract/support/spy_section_view.h"
#include "sections/whisper/profile_whisper_builder_imp.h"
#include "sections/whisper/profile_whisper_plugin_imp.h"
#include "sections/whisper/support/recording_whisper_info_view_model.h"
#include "sections/whisper/support/whisper_card_dependency.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

using SpyWhisperViewFactory = SpySectionViewFactory<ProfileWhisperViewFactory>;

// A listener with no behaviour, needed only to build cards.
class Screen final : public ProfileWhisperListener {};

class ProfileWhisperCardTest : public ::testing::Test {
protected:
    // Each call makes a new component over the shared dependency, with a config data manager that
    // reports `openFrom`.
    std::shared_ptr<ProfileWhisperPluginComponent> pluginComponent(ProfileDetailOpenFrom openFrom) const
    {
        return std::make_shared<ProfileWhisperPluginComponent>(
            dependency, std::make_shared<ProfileDetailConfigDataManagerImp>(openedFrom(openFrom)));
    }

    const std::shared_ptr<SpyWhisperViewFactory> views = std::make_shared<SpyWhisperViewFactory>();
    const std::shared_ptr<WhisperCardDependency> dependency = std::make_shared<WhisperCardDependency>(views);
    const std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    const std::shared_ptr<RecordingWhisperInfoViewModel> note =
        std::make_shared<RecordingWhisperInfoViewModel>("Your dog looks like mine!");
};

// A card is offered only when the profile was opened from the likes list or a like notification,
// the switch is on and the host is not holding it back; every other case must yield nothing.
TEST_F(ProfileWhisperCardTest, ThePluginOffersTheCardWhenOpenedFromALikeWhileSwitchedOnAndNotHeldBack)
{
    const struct {
        const char* name;
        ProfileDetailOpenFrom openFrom;
        bool isSwitchOn;
        bool isSuppressed;
        bool isOffered;
    } cases[] = {
        {"from the likes list", ProfileDetailOpenFrom::likesYou, true, false, true},
        {"from a like notification", ProfileDetailOpenFrom::likeNotification, true, false, true},
        {"held back by the host", ProfileDetailOpenFrom::likesYou, true, true, false},
        {"from the recommendations", ProfileDetailOpenFrom::recs, true, false, false},
        {"from the matches", ProfileDetailOpenFrom::matches, true, false, false},
        {"from the starlist", ProfileDetailOpenFrom::starlist, true, false, false},
        {"switched off", ProfileDetailOpenFrom::likeNotification, false, false, false},
        {"switched off and held back", ProfileDetailOpenFrom::likesYou, false, true, false},
        {"switched off, from elsewhere", ProfileDetailOpenFrom::recs, false, false, false},
    };
    for (const auto& c : cases) {
        dependency->config->set(ProfileDetail::isWhisperEnabled(), c.isSwitchOn);
        // Both the switch and the suppression flag live on the shared dependency, so each case
        // sets both before its plugin is made.
        dependency->suppression->suppresses = c.isSuppressed;
        ProfileWhisperPluginImp plugin{pluginComponent(c.openFrom)};

        EXPECT_EQ(plugin.create().has_value(), c.isOffered) << c.name;
    }
}

TEST_F(ProfileWhisperCardTest, ThePluginsBuilderMakesACardWithTheHostsViewOfTheNote)
{
    dependency->config->set(ProfileDetail::isWhisperEnabled(), true);
    ProfileWhisperPluginImp plugin{pluginComponent(ProfileDetailOpenFrom::likesYou)};

    const auto offered = plugin.create();
    ASSERT_TRUE(offered.has_value());
    // The builder takes the listener and the note the card will show.
    const auto card = (*offered)->build(screen, note);

    EXPECT_FALSE(card->isStarted());
    ASSERT_EQ(views->made.size(), 1U);
    const auto view = views->made[0].view.lock();
    EXPECT_EQ(card->viewControllable(), view);
    EXPECT_NE(view->receiver.lock(), nullptr);
    // The spy received the same note object that was passed to `build`.
    EXPECT_EQ(views->made[0].viewState, note);
}

// Each call to `build` makes a new card with its own view, and a null note reaches the view
// factory as null.
TEST_F(ProfileWhisperCardTest, EachBuildMakesANewCardAndPassesAnAbsentNoteOn)
{
    ProfileWhisperBuilderImp builder{pluginComponent(ProfileDetailOpenFrom::likesYou)};

    const auto first = builder.build(screen, note);
    const auto second = builder.build(screen, nullptr);

    ASSERT_EQ(views->made.size(), 2U);
    EXPECT_NE(first, second);
    EXPECT_NE(first->viewControllable(), second->viewControllable());
    EXPECT_EQ(views->made[1].viewState, nullptr);
}

// A card that is started and ended, then released together with its builder, leaves no tracked
// node alive.
TEST_F(ProfileWhisperCardTest, AnEndedCardLeavesNothingBehind)
{
    const LeakTracker tracker;
    {
        ProfileWhisperBuilderImp builder{pluginComponent(ProfileDetailOpenFrom::likesYou)};
        const auto card = builder.build(screen, note);
        card->start();
        EXPECT_TRUE(card->isStarted());
        card->end();
    }

    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
