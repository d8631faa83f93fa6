/*
 * Tests InstagramPhotoViewerBuilderImp with a spy view factory standing in for real views. Each
 * build makes exactly one spy view, whose recorded arguments show what the builder wired in, and
 * whose receiver lets a test tap dismiss as a real view would. A counting navigator in the
 * dependency checks that the flow never presents or dismisses anything itself. A leak tracker
 * checks that an ended, released flow, or an unstarted one, leaves no tracked node alive.
 */
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "sections/instagram/instagram_photo_viewer_builder_imp.h"
#include "sections/instagram/support/viewer_test_dependency.h"

namespace zeruv {
namespace {

using namespace zeruv::testing;

// A viewer's view that remembers its receiver.
class SpyViewerView final : public ViewControllable, public InstagramPhotoViewerPresentable, public LeakTrackedNode {
public:
    void setReceiver(std::weak_ptr<InstagramPhotoViewerReceiver> newReceiver) override
    {
        receiver = std::move(newReceiver);
    }
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    std::weak_ptr<InstagramPhotoViewerReceiver> receiver;
};

// Remembers what each view was made with; views and analytics weakly.
class SpyViewerViewFactory final : public InstagramPhotoViewerViewFactory {
public:
    // View and analytics are held weakly so that recording them does not keep them alive, which
    // the leak test depends on.
    struct Made {
        std::weak_ptr<SpyViewerView> view;
        std::weak_ptr<InstagramPhotoViewerAnalytics> analytics;
        std::shared_ptr<ImageService> imageService;
        InstagramPhotoViewerViewState viewState;
    };

    InstagramPhotoViewerView makeView(std::shared_ptr<InstagramPhotoViewerAnalytics> analytics,
                                      std::shared_ptr<ImageService> imageService,
                                      InstagramPhotoViewerViewState viewState) override
    {
        auto view = std::make_shared<SpyViewerView>();
        made.push_back({view, analytics, std::move(imageService), std::move(viewState)});
        // The one spy view fills both members of the returned pair.
        return {view, view};
    }

    std::vector<Made> made;
};

class InstagramPhotoViewerBuilderImpTest : public ::testing::Test {
protected:
    // Passes the fixture's shared listener; with no argument the viewer gets no photo URL.
    std::shared_ptr<InstagramPhotoViewerFlow> build(std::optional<Url> photoURL = std::nullopt)
    {
        return builder.build(listener, std::move(photoURL));
    }

    // What the view made last reports to.
    std::shared_ptr<InstagramPhotoViewerReceiver> receiver() const
    {
        // Needs a build before it and the last made view still alive, since it locks both the view
        // and its receiver.
        return views->made.back().view.lock()->receiver.lock();
    }

    // Members initialise in declaration order, so the factory exists before the dependency that
    // holds it, and the dependency before the builder that reads it.
    const std::shared_ptr<SpyViewerViewFactory> views = std::make_shared<SpyViewerViewFactory>();
    const std::shared_ptr<ViewerTestDependency> dependency = std::make_shared<ViewerTestDependency>(views);
    const std::shared_ptr<CountingViewerListener> listener = std::make_shared<CountingViewerListener>();
    InstagramPhotoViewerBuilderImp builder{dependency};
};

TEST_F(InstagramPhotoViewerBuilderImpTest, EachViewerIsAnUnpresentedHostViewOfItsOwnPhoto)
{
    const auto first = Url::parse("https://i.example.com/1.jpg");
    const auto withPhoto = build(first);
    const auto withoutPhoto = build();

    ASSERT_EQ(views->made.size(), 2U);
    // The flow's view is the spy made by the first build, not a copy or a wrapper.
    EXPECT_EQ(withPhoto->viewControllable(), views->made[0].view.lock());
    // Each view state carries its own build's URL; the second, built without one, has the empty
    // state.
    EXPECT_EQ(views->made[0].viewState, InstagramPhotoViewerViewState{first});
    EXPECT_EQ(views->made[1].viewState, InstagramPhotoViewerViewState{});
    EXPECT_EQ(views->made[0].imageService, dependency->images);
    // The builder hands the view an analytics object that is still alive while the flow is.
    EXPECT_NE(views->made[0].analytics.lock(), nullptr);
    // Building neither starts the flow nor presents anything; presenting is left to the screen.
    EXPECT_FALSE(withPhoto->isStarted());
    EXPECT_EQ(dependency->navigator->calls, 0);
}

TEST_F(InstagramPhotoViewerBuilderImpTest, TheDismissTapOfTheViewReachesTheListenerOnce)
{
    const auto flow = build();
    flow->start();

    // The view's dismiss reaches the listener exactly once through the flow, and still without any
    // navigator call.
    receiver()->didTapDismiss();

    EXPECT_EQ(listener->dismissTaps, 1);
    EXPECT_EQ(dependency->navigator->calls, 0);
    flow->end();
}

TEST_F(InstagramPhotoViewerBuilderImpTest, HoldsItsListenerWeaklyAndDropsATapOnceItIsGone)
{
    // Only this local owns the listener, so resetting it shows whether the builder or flow kept a
    // strong reference.
    auto passing = std::make_shared<CountingViewerListener>();
    const std::weak_ptr<CountingViewerListener> watched = passing;
    const auto flow = builder.build(passing, std::nullopt);
    flow->start();

    passing.reset();

    // Expiry proves the flow held the listener weakly; the tap after it must then be dropped
    // without reaching anything.
    EXPECT_TRUE(watched.expired());
    receiver()->didTapDismiss();
    flow->end();
}

TEST_F(InstagramPhotoViewerBuilderImpTest, ReleasingTheEndedFlowLeavesNothingAlive)
{
    // Created before any flow so that every node made below is counted.
    const LeakTracker tracker;
    {
        // The block scope releases the flow after it ends, before the tracker is checked.
        const auto flow = build(Url::parse("https://i.example.com/1.jpg"));
        flow->start();
        receiver()->didTapDismiss();
        flow->end();
    }
    {
        // An unstarted flow is released without start or end and must leave nothing behind either.
        const auto unstarted = build();
    }

    EXPECT_TRUE(noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
