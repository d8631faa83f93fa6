/*
 * Tests AbstractContext's lifecycle with journaling doubles. Activation starts the workers in list
 * order and then calls didBecomeActive. Resignation calls willResignActive, ends the context's
 * subscriptions and then stops the workers. The fixture's two workers and its context write to one
 * Journal, so assertions read the interleaved order of their events. The last two tests cover
 * withFirstWorker, which looks up a worker by its type.
 */
#include <algorithm>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "node_doubles.h"

using ::testing::ElementsAre;
using namespace zeruv;
using namespace zeruv::testing;

namespace {

// A worker of another type that writes nothing to the journal, used to check lookup by type.
class OtherWorker : public AbstractWorker {};

class AbstractContextTest : public ::testing::Test {
protected:
    Journal journal;
    std::shared_ptr<JournalingWorker> first = std::make_shared<JournalingWorker>("w1", journal);
    std::shared_ptr<JournalingWorker> second = std::make_shared<JournalingWorker>("w2", journal);
    std::shared_ptr<JournalingContext> context = std::make_shared<JournalingContext>(
        "c", journal, std::make_shared<FakeView>(), std::vector<std::shared_ptr<Worker>>{first, second});
};

TEST_F(AbstractContextTest, ActivationStartsTheWorkersInOrderBeforeDidBecomeActive)
{
    context->activate();
    EXPECT_TRUE(context->isActive());
    EXPECT_TRUE(first->isWorking());
    EXPECT_TRUE(second->isWorking());
    EXPECT_THAT(journal, ElementsAre("w1 didStart", "w2 didStart", "c didBecomeActive"));
}

TEST_F(AbstractContextTest, ResignationEndsSubscriptionsAfterWillResignActiveAndBeforeStoppingWorkers)
{
    context->activate();
    journal.clear();
    // The send from willResignActive is journaled as "c got 1" and the send from a worker's
    // willStop is not, so subscriptions end between those two hooks.
    context->onWillResignActive = [this] { context->input.send(1); };
    first->onWillStop = [this] { context->input.send(2); };
    context->resignActive();
    EXPECT_FALSE(context->isActive());
    EXPECT_FALSE(first->isWorking());
    EXPECT_FALSE(second->isWorking());
    EXPECT_THAT(journal, ElementsAre("c willResignActive", "c got 1", "w1 willStop", "w2 willStop"));
}

TEST_F(AbstractContextTest, SubscriptionsLiveExactlyWhileActive)
{
    // Values 1 and 3 are sent while the context is inactive and are dropped; each activation
    // subscribes again, so only 2 and 4 arrive.
    context->input.send(1);
    context->activate();
    context->input.send(2);
    context->resignActive();
    context->input.send(3);
    context->activate();
    context->input.send(4);
    std::vector<std::string> received;
    std::ranges::copy_if(journal, std::back_inserter(received),
                         [](const std::string& entry) { return entry.starts_with("c got"); });
    EXPECT_THAT(received, ElementsAre("c got 2", "c got 4"));
}

TEST_F(AbstractContextTest, RepeatedActivationAndResignationHaveNoFurtherEffect)
{
    // Resigning an inactive context and activating an active one log nothing, so only the first
    // activation and the first resignation after it appear.
    context->resignActive();
    context->activate();
    context->activate();
    context->resignActive();
    context->resignActive();
    EXPECT_THAT(journal, ElementsAre("w1 didStart", "w2 didStart", "c didBecomeActive", "c willResignActive",
                                     "w1 willStop", "w2 willStop"));
}

TEST(AbstractContextWorkers, WithFirstWorkerRunsWithTheFirstWorkerOfTheType)
{
    Journal journal;
    auto other = std::make_shared<OtherWorker>();
    auto first = std::make_shared<JournalingWorker>("w1", journal);
    auto second = std::make_shared<JournalingWorker>("w2", journal);
    // other comes first, so the lookup must skip a worker of the wrong type and stop at w1 before
    // reaching w2.
    const JournalingContext context("c", journal, std::make_shared<FakeView>(), {other, first, second});

    const JournalingWorker* seen = nullptr;
    EXPECT_TRUE(context.withFirstWorker<JournalingWorker>([&](JournalingWorker& worker) { seen = &worker; }));
    EXPECT_EQ(seen, first.get());
}

TEST(AbstractContextWorkers, WithFirstWorkerDoesNothingWithoutAWorkerOfTheType)
{
    Journal journal;
    const JournalingContext context("c", journal, std::make_shared<FakeView>(),
                                    {std::make_shared<JournalingWorker>("w1", journal)});
    bool ran = false;
    // With no worker of the type, the call returns false and never runs the callback.
    EXPECT_FALSE(context.withFirstWorker<OtherWorker>([&](OtherWorker&) { ran = true; }));
    EXPECT_FALSE(ran);
}

} // namespace
