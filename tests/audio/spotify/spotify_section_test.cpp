/*
 * Builds the Spotify profile section against spy views and a counting listener. It checks the
 * section's initial state, that ending it leaks no tracked nodes and never notifies the listener,
 * and that its visibility check keeps the slot.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "audio/spotify/spotify_builder_imp.h"
#include "audio/spotify/spotify_check_section_visibility_action.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "support/spy_spotify_view.h"

namespace zeruv {
namespace {

class SpySpotifyDependency final : public SpotifyDependency {
public:
    std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const override { return views; }

    const std::shared_ptr<testing::SpySpotifyViewFactory> views = std::make_shared<testing::SpySpotifyViewFactory>();
};

class CountingSpotifyListener final : public SpotifyListener {
public:
    // Counts every visibility report; the tests expect none.
    void didUpdateSectionVisibility(ProfileSectionType /*type*/, bool /*isLoaded*/) override { ++calls; }
    int calls = 0;
};

class SpotifySectionTest : public ::testing::Test {
protected:
    const std::shared_ptr<SpySpotifyDependency> dependency = std::make_shared<SpySpotifyDependency>();
    const std::shared_ptr<CountingSpotifyListener> listener = std::make_shared<CountingSpotifyListener>();
    SpotifyBuilderImp builder{dependency};
};

TEST_F(SpotifySectionTest, IsATopArtistsSectionThatStartsWithoutContent)
{
    // Building through the generic profile section interface shows the builder works wherever a
    // profile section is expected.
    ProfileSectionBuilder& sectionBuilder = builder;
    const auto [flow, isLoaded] = sectionBuilder.build(std::weak_ptr<ProfileSectionListener>(listener), "u1");

    EXPECT_FALSE(isLoaded);
    EXPECT_EQ(flow->sectionType(), ProfileSectionType::spotify);
    EXPECT_FALSE(flow->isStarted());
    ASSERT_EQ(dependency->views->views.size(), 1U);
    // The section's view is the single spy view made, and building set a receiver on it.
    EXPECT_EQ(flow->viewControllable(), dependency->views->views[0].lock());
    EXPECT_NE(dependency->views->views[0].lock()->receiver.lock(), nullptr);
}

TEST_F(SpotifySectionTest, NeverReportsAndLeavesNothingAliveOnceEnded)
{
    {
        // The tracker outlives the section: the inner block destroys the section before leaks are
        // checked.
        const LeakTracker tracker;
        {
            const auto section = builder.build(std::weak_ptr<SpotifyListener>(listener), "u1");
            section.flow->start();
            section.flow->end();
        }
        EXPECT_TRUE(testing::noLeakedNodes(tracker));
    }
    // Checked after all scopes close, so a report during teardown would be counted too.
    EXPECT_EQ(listener->calls, 0);
}

TEST(SpotifyCheckSectionVisibilityActionTest, NeverHidesTheSlotFromTheProfile)
{
    const SpotifyCheckSectionVisibilityAction check;
    // Even a default-constructed user keeps the slot.
    EXPECT_TRUE(check(ProfileDetailUser{}));
}

} // namespace
} // namespace zeruv
