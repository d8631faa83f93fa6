/*
 * Tests AbstractWorker through JournalingWorker. That worker subscribes to its input once at
 * construction ("early") and again in didStart ("late"), and stores both subscriptions in
 * cancellables. The tests check that repeated starts and stops have no extra effect, and that stop
 * calls willStop before ending every stored subscription. They also check that a stopped worker
 * can start again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "node_doubles.h"

using ::testing::ElementsAre;
using namespace zeruv;
using namespace zeruv::testing;

namespace {

class AbstractWorkerTest : public ::testing::Test {
protected:
    Journal journal;
    std::shared_ptr<JournalingWorker> worker = std::make_shared<JournalingWorker>("w", journal);
};

TEST_F(AbstractWorkerTest, StartsAndStopsOnceEachWhateverTheRepeats)
{
    EXPECT_FALSE(worker->isWorking());
    worker->stop();
    worker->start();
    worker->start();
    EXPECT_TRUE(worker->isWorking());
    worker->stop();
    worker->stop();
    EXPECT_FALSE(worker->isWorking());
    EXPECT_THAT(journal, ElementsAre("w didStart", "w willStop"));
}

TEST_F(AbstractWorkerTest, StoppingEndsEverySubscriptionIncludingThoseMadeBeforeStarting)
{
    worker->start();
    worker->input.send(1);
    worker->stop();
    worker->input.send(2);
    // Value 1 reaches the early subscription first because it was made first; after stop, 2
    // reaches neither.
    EXPECT_THAT(journal, ElementsAre("w didStart", "w early got 1", "w late got 1", "w willStop"));
}

TEST_F(AbstractWorkerTest, SubscriptionsStillDeliverDuringWillStop)
{
    worker->onWillStop = [this] { worker->input.send(7); };
    worker->start();
    worker->stop();
    EXPECT_THAT(journal, ElementsAre("w didStart", "w willStop", "w early got 7", "w late got 7"));
}

TEST_F(AbstractWorkerTest, StoppingCancelsASubscriptionWhoseHandleIsAlsoHeldElsewhere)
{
    // stop must cancel the subscription itself, not only drop its own handle, or this outside copy
    // would keep it delivering.
    const AnyCancellable copy = worker->shareFirstSubscription();
    worker->start();
    worker->stop();
    journal.clear();
    worker->input.send(3);
    EXPECT_THAT(journal, ::testing::IsEmpty());
}

TEST_F(AbstractWorkerTest, StartsAgainAfterStopping)
{
    worker->start();
    worker->stop();
    worker->start();
    worker->input.send(4);
    EXPECT_TRUE(worker->isWorking());
    // Only didStart subscribes again; the early subscription ended at the first stop, so only "w
    // late got 4" appears.
    EXPECT_THAT(journal, ElementsAre("w didStart", "w willStop", "w didStart", "w late got 4"));
}

} // namespace
