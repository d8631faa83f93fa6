/*
 * Tests AbstractFlow as a tree of flows. Starting a flow activates its context, which starts the
 * context's worker, before the flow's own didStart runs. attach starts a child and records it.
 * detach ends one child and drops it, while end ends the whole subtree. Every JournalingFlow from
 * make writes to the fixture's shared journal, so tests read the order of lifecycle events across
 * the tree. The file also covers finding children by type, and a feature written as its own flow
 * and context interfaces on top of the bases.
 */
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "node_doubles.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace zeruv;
using namespace zeruv::testing;

namespace {

// A second kind of child, to tell flows apart by type.
class BadgeFlow : public JournalingFlow {
public:
    using JournalingFlow::JournalingFlow;

    // Wired like JournalingFlow::make but with no worker, so isWorkerRunning reports false for a
    // badge.
    static std::shared_ptr<BadgeFlow> make(const std::string& name, Journal& journal)
    {
        auto view = std::make_shared<FakeView>();
        auto context = std::make_shared<JournalingContext>(name + ".context", journal, view);
        return std::make_shared<BadgeFlow>(name, journal, std::move(context), std::move(view));
    }
};

// The shape of a feature: its own flow and context interfaces, implemented on the bases.
class SectionFlow : public virtual ViewControllableFlow {
public:
    // A feature-specific query, used to show that a child found through the interface still
    // answers it.
    [[nodiscard]] virtual std::string section() const = 0;
};

// An empty context interface; SectionContextImp meets it with JournalingContext's implementation.
class SectionContextInterface : public virtual Context {};

class SectionContextImp : public JournalingContext, public SectionContextInterface {
public:
    using JournalingContext::JournalingContext;
};

// AbstractFlow is typed on the interface and not on SectionContextImp, so the flow sees only the
// feature's context shape.
class SectionFlowImp : public AbstractFlow<SectionContextInterface, FakeView>, public SectionFlow {
public:
    SectionFlowImp(std::shared_ptr<SectionContextInterface> context, std::shared_ptr<FakeView> view)
        : AbstractFlow(std::move(context), std::move(view))
    {}

    [[nodiscard]] std::string section() const override { return "bio"; }
};

// withFirstWorker leaves working false when the context has no JournalingWorker, so a flow without
// a worker reads as stopped.
bool isWorkerRunning(const JournalingFlow& flow)
{
    bool working = false;
    flow.context()->withFirstWorker<JournalingWorker>(
        [&](const JournalingWorker& worker) { working = worker.isWorking(); });
    return working;
}

class AbstractFlowTest : public ::testing::Test {
protected:
    Journal journal;
    std::shared_ptr<JournalingFlow> root = JournalingFlow::make("root", journal);
    std::shared_ptr<JournalingFlow> child = JournalingFlow::make("child", journal);
};

TEST_F(AbstractFlowTest, AFlowThatWasNeverStartedHasAnInactiveContextAndStoppedWorkers)
{
    EXPECT_FALSE(root->isStarted());
    EXPECT_FALSE(root->context()->isActive());
    EXPECT_FALSE(isWorkerRunning(*root));
}

TEST_F(AbstractFlowTest, StartingActivatesTheContextThenRunsDidStart)
{
    root->start();
    // The second start logs nothing, so the journal holds exactly one set of three entries.
    root->start();
    EXPECT_TRUE(root->isStarted());
    EXPECT_TRUE(root->context()->isActive());
    EXPECT_THAT(journal, ElementsAre("root.worker didStart", "root.context didBecomeActive", "root didStart"));
}

TEST_F(AbstractFlowTest, AttachStartsTheChildAndKeepsIt)
{
    root->start();
    root->attach(child);
    EXPECT_TRUE(child->isStarted());
    EXPECT_TRUE(child->context()->isActive());
    EXPECT_TRUE(isWorkerRunning(*child));
    EXPECT_THAT(root->subFlows(), ElementsAre(child));
}

TEST_F(AbstractFlowTest, AttachingAnAttachedFlowDoesNothing)
{
    root->attach(child);
    journal.clear();
    // A repeated attach adds no second entry and starts nothing.
    root->attach(child);
    EXPECT_THAT(root->subFlows(), ElementsAre(child));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(AbstractFlowTest, DetachEndsTheChildAndDropsIt)
{
    root->attach(child);
    // Value 1 arrives while the child is attached; 2 is sent after detach has resigned its context
    // and is dropped.
    child->context()->input.send(1);
    root->detach(child);
    child->context()->input.send(2);
    EXPECT_FALSE(child->isStarted());
    EXPECT_FALSE(child->context()->isActive());
    EXPECT_FALSE(isWorkerRunning(*child));
    EXPECT_THAT(root->subFlows(), IsEmpty());
    EXPECT_THAT(journal, ::testing::Contains("child.context got 1"));
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("child.context got 2")));
}

TEST_F(AbstractFlowTest, DetachingAFlowThatIsNotAChildDoesNothing)
{
    const auto stranger = JournalingFlow::make("stranger", journal);
    stranger->start();
    root->attach(child);
    journal.clear();
    root->detach(stranger);
    // Detaching a flow that is not a child, or nullptr, leaves the tree, the stranger and the
    // journal untouched.
    root->detach(nullptr);
    EXPECT_TRUE(stranger->isStarted());
    EXPECT_THAT(root->subFlows(), ElementsAre(child));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(AbstractFlowTest, ADetachedFlowStartsAgainWhenAttachedAgain)
{
    // The root is never started here, yet attach still starts the child each time.
    root->attach(child);
    root->detach(child);
    root->attach(child);
    EXPECT_TRUE(child->isStarted());
    EXPECT_TRUE(isWorkerRunning(*child));
}

TEST_F(AbstractFlowTest, EndingEndsTheChildrenDeepestFirstThenResignsAndDropsThem)
{
    const auto grandchild = JournalingFlow::make("grandchild", journal);
    const auto sibling = JournalingFlow::make("sibling", journal);
    root->start();
    root->attach(child);
    child->attach(grandchild);
    root->attach(sibling);
    journal.clear();

    // Expected order: sibling, attached last, resigns first, and grandchild resigns before child,
    // with root last. Children end in reverse attach order, deepest first within each subtree.
    root->end();

    std::vector<std::string> resignations;
    std::ranges::copy_if(journal, std::back_inserter(resignations),
                         [](const std::string& entry) { return entry.ends_with("willResignActive"); });
    EXPECT_THAT(resignations, ElementsAre("sibling.context willResignActive", "grandchild.context willResignActive",
                                          "child.context willResignActive", "root.context willResignActive"));
    for (const auto& flow : {root, child, grandchild, sibling}) {
        EXPECT_FALSE(flow->isStarted());
        EXPECT_FALSE(isWorkerRunning(*flow));
    }
    EXPECT_THAT(root->subFlows(), IsEmpty());
    EXPECT_THAT(child->subFlows(), IsEmpty());
}

TEST_F(AbstractFlowTest, FindsChildrenByTypeInAttachOrder)
{
    const auto firstBadge = BadgeFlow::make("badge1", journal);
    const auto secondBadge = BadgeFlow::make("badge2", journal);
    const auto other = JournalingFlow::make("other", journal);
    root->attach(child);
    root->attach(firstBadge);
    root->attach(other);
    root->attach(secondBadge);

    // Filtering is by dynamic type and keeps attach order; child and other are skipped.
    EXPECT_THAT(root->subFlows<BadgeFlow>(), ElementsAre(firstBadge, secondBadge));
    EXPECT_EQ(root->firstSubFlow<BadgeFlow>(), firstBadge);
    // BadgeFlow derives from JournalingFlow, so this lookup also matches badges; child wins only
    // because it was attached first.
    EXPECT_EQ(root->firstSubFlow<JournalingFlow>(), child);
    EXPECT_EQ(child->firstSubFlow<BadgeFlow>(), nullptr);
}

TEST_F(AbstractFlowTest, WithFirstSubFlowRunsOnlyWhenAChildOfTheTypeExists)
{
    const auto badge = BadgeFlow::make("badge", journal);
    root->attach(child);
    root->attach(badge);

    const Flow* seen = nullptr;
    EXPECT_TRUE(root->withFirstSubFlow<BadgeFlow>([&](BadgeFlow& flow) { seen = &flow; }));
    EXPECT_EQ(seen, badge.get());

    bool ran = false;
    EXPECT_FALSE(child->withFirstSubFlow<BadgeFlow>([&](BadgeFlow&) { ran = true; }));
    EXPECT_FALSE(ran);
}

TEST_F(AbstractFlowTest, WorksThroughFeatureInterfaces)
{
    auto view = std::make_shared<FakeView>();
    auto context = std::make_shared<SectionContextImp>("section.context", journal, view);
    // Held only as the feature interface; attach and firstSubFlow<SectionFlow> must still work
    // through it.
    const std::shared_ptr<SectionFlow> section = std::make_shared<SectionFlowImp>(context, view);

    root->attach(section);
    EXPECT_TRUE(context->isActive());
    EXPECT_EQ(section->viewControllable(), view);
    EXPECT_EQ(root->firstSubFlow<SectionFlow>()->section(), "bio");

    root->detach(section);
    EXPECT_FALSE(context->isActive());
    EXPECT_THAT(root->subFlows(), IsEmpty());
}

TEST_F(AbstractFlowTest, ExposesItsViewControllerAsItsView)
{
    // Through the interface, viewControllable returns the same FakeView that viewController gives.
    const std::shared_ptr<ViewControllableFlow> asViewFlow = root;
    EXPECT_EQ(asViewFlow->viewControllable(), root->viewController());
}

} // namespace
