/*
 * Tests LeakTracker and noLeakedNodes. A tracker lists the LeakTrackedNode objects made since it
 * opened that are still alive, and noLeakedNodes turns that list into a GoogleTest result with a
 * message. attachAndDetachScreen runs a screen flow through attach, detach and end, then returns
 * only weak references. After it returns, only objects that the view's tap handler keeps alive can
 * remain. Further tests check that trackers ignore earlier nodes, nest, and count across threads.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "node_doubles.h"

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace zeruv;
using namespace zeruv::testing;

namespace {

class TrackedThing : public LeakTrackedNode {};

enum class Capture { weak, strong };

// A screen whose view's tap handler reaches the context, attached under a root, then
// detached and released by everyone but the capture under test.
struct DetachedScreen {
    std::weak_ptr<FakeView> view;
    std::weak_ptr<JournalingFlow> flow;
};

DetachedScreen attachAndDetachScreen(Capture capture, Journal& journal)
{
    const auto root = JournalingFlow::make("root", journal);
    root->start();
    const auto screen = JournalingFlow::make("screen", journal);
    const auto& context = screen->context();
    if (capture == Capture::strong) {
        // The handler owns the context, and the context keeps its view, which owns the handler.
        // This cycle outlives the flow: view, context and worker stay alive.
        screen->viewController()->onTap = [context] { context->input.send(1); };
    } else {
        // The weak capture does not extend the context's life; after release, lock yields null and
        // the tap does nothing.
        screen->viewController()->onTap = [weakContext = std::weak_ptr(context)] {
            if (const auto alive = weakContext.lock()) {
                alive->input.send(1);
            }
        };
    }
    root->attach(screen);
    root->detach(screen);
    root->end();
    // The weak references are taken while the screen is still held, and root and screen are
    // released on return.
    return {screen->viewController(), screen};
}

TEST(LeakTracker, AReleasedTreeLeavesNothingBehind)
{
    const LeakTracker tracker;
    Journal journal;
    const auto screen = attachAndDetachScreen(Capture::weak, journal);
    EXPECT_TRUE(screen.flow.expired());
    EXPECT_THAT(tracker.aliveNodes(), IsEmpty());
    EXPECT_TRUE(noLeakedNodes(tracker));
}

TEST(LeakTracker, FindsTheNodesAStrongCaptureCycleKeepsAlive)
{
    const LeakTracker tracker;
    Journal journal;
    const auto screen = attachAndDetachScreen(Capture::strong, journal);

    // The flow owned the cycle but is not part of it: only the cycle is reported.
    EXPECT_TRUE(screen.flow.expired());
    // Each node is reported by type name, qualified by namespace as the message check below shows;
    // the flow itself is absent because it was freed.
    EXPECT_THAT(tracker.aliveNodes(),
                ElementsAre(EndsWith("FakeView"), EndsWith("JournalingContext"), EndsWith("JournalingWorker")));
    const auto verdict = noLeakedNodes(tracker);
    EXPECT_FALSE(verdict);
    EXPECT_THAT(verdict.message(), HasSubstr("zeruv::testing::JournalingContext"));

    // Break the cycle so the process itself does not leak.
    screen.view.lock()->onTap = nullptr;
    EXPECT_THAT(tracker.aliveNodes(), IsEmpty());
}

TEST(LeakTracker, IgnoresNodesMadeBeforeItOpened)
{
    // Made before the tracker opened, so it is not reported.
    const TrackedThing before;
    const LeakTracker tracker;
    EXPECT_THAT(tracker.aliveNodes(), IsEmpty());
}

TEST(LeakTracker, NestedTrackerCountsOnlyWhatWasMadeInsideIt)
{
    const LeakTracker outer;
    const TrackedThing first;
    const LeakTracker inner;
    const TrackedThing second;
    const TrackedThing third;
    // The inner tracker sees second and third; the outer one sees all three.
    EXPECT_EQ(inner.aliveNodes().size(), 2U);
    EXPECT_EQ(outer.aliveNodes().size(), 3U);
}

TEST(LeakTracker, FollowsNodesMadeAndReleasedOnSeveralThreads)
{
    const LeakTracker tracker;
    std::vector<std::unique_ptr<TrackedThing>> kept(2);
    {
        std::vector<std::jthread> threads;
        threads.reserve(kept.size());
        for (auto& keep : kept) {
            threads.emplace_back([&keep] {
                for (int i = 0; i < 500; ++i) {
                    // Two threads make and destroy 1000 nodes in all; none may remain in the
                    // count, only the two kept ones.
                    const TrackedThing released;
                }
                keep = std::make_unique<TrackedThing>();
            });
        }
    }
    EXPECT_EQ(tracker.aliveNodes().size(), 2U);
    // Destroys the kept nodes, which must leave the tracker empty.
    kept.clear();
    EXPECT_THAT(tracker.aliveNodes(), IsEmpty());
}

} // namespace
