/*
 * Tests sinkOnMainQueue, which subscribes a callback to a publisher and runs it on a main queue
 * with a weakly held owner. Most tests use ManualMainQueue, whose drain runs the work queued on
 * it. Values sent on the main thread run at once unless earlier values are still queued; in that
 * case they wait behind them, so order is kept. The owner is held as a weak_ptr or QPointer and
 * the callback is skipped once it is gone. Cancelling, or releasing the queue, frees queued values
 * and the callback. A last test does the same through QtMainQueue and posted Qt events.
 */
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/manual_main_queue.h"
#include "foundations/streams/passthrough_subject.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// join waits for the thread, so every send in work has happened before the caller goes on.
void onOtherThread(const std::function<void()>& work)
{
    std::thread(work).join();
}

// Stands for a view: records what reached it and whether all of it arrived on the main thread.
struct Recorder {
    explicit Recorder(std::function<bool()> isMainThread) : isMainThread(std::move(isMainThread)) {}

    void record(int value)
    {
        values.push_back(value);
        // Stays true only if every record call ran on what the queue counts as the main thread.
        allOnMainThread = allOnMainThread && isMainThread();
    }

    std::function<bool()> isMainThread;
    std::vector<int> values;
    bool allOnMainThread = true;
};

class SinkOnMainQueueTest : public ::testing::Test {
protected:
    // The callback holds a token of its own, which shows when the callback is freed.
    [[nodiscard]] AnyCancellable subscribe()
    {
        // The lambda captures the only strong copy of token, so callbackToken expires exactly when
        // every copy of the callback has been destroyed.
        auto token = std::make_shared<int>(0);
        callbackToken = token;
        return sinkOnMainQueue(subject.asPublisher(), queue, std::weak_ptr<Recorder>(recorder),
                               [token](Recorder& r, int value) { r.record(value); });
    }

    std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    PassthroughSubject<int> subject;
    std::shared_ptr<Recorder> recorder =
        std::make_shared<Recorder>([queue = queue.get()] { return queue->isMainThread(); });
    std::weak_ptr<int> callbackToken;
};

TEST_F(SinkOnMainQueueTest, ValuesSentOnTheMainThreadArriveAtOnce)
{
    // A CurrentValueSubject hands its current value to a new subscriber, so 1 arrives during
    // subscription.
    CurrentValueSubject<int> current(1);
    auto subscription = sinkOnMainQueue(current.asPublisher(), queue, std::weak_ptr<Recorder>(recorder),
                                        [](Recorder& r, int value) { r.record(value); });
    current.send(2);

    EXPECT_THAT(recorder->values, ElementsAre(1, 2));
    // An empty drain shows that neither value went through the queue.
    EXPECT_EQ(queue->drain(), 0U);
}

TEST_F(SinkOnMainQueueTest, ValuesFromOtherThreadsArriveOnTheMainThreadInOrder)
{
    auto subscription = subscribe();
    onOtherThread([&] {
        for (int i = 1; i <= 3; ++i) subject.send(i);
    });
    EXPECT_THAT(recorder->values, IsEmpty());

    queue->drain();
    EXPECT_THAT(recorder->values, ElementsAre(1, 2, 3));
    EXPECT_TRUE(recorder->allOnMainThread);
}

TEST_F(SinkOnMainQueueTest, MainThreadValuesWaitBehindValuesStillQueued)
{
    auto subscription = subscribe();
    onOtherThread([&] { subject.send(1); });
    // This value is sent on the main thread, but 1 is still queued, so it queues too rather than
    // overtaking it.
    subject.send(2);
    onOtherThread([&] { subject.send(3); });
    subject.send(4);
    EXPECT_THAT(recorder->values, IsEmpty());

    queue->drain();
    EXPECT_THAT(recorder->values, ElementsAre(1, 2, 3, 4));
    // With the queue drained, a main-thread send is delivered at once again.
    subject.send(5);
    EXPECT_THAT(recorder->values, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(SinkOnMainQueueTest, NothingIsCalledForAnOwnerGoneMeanwhile)
{
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    auto object = std::make_unique<QObject>();
    auto weakOwned =
        sinkOnMainQueue(subject.asPublisher(), queue, std::weak_ptr<int>(owner), [&](int&, int) { ++calls; });
    auto guarded =
        sinkOnMainQueue(subject.asPublisher(), queue, QPointer<QObject>(object.get()), [&](QObject&, int) { ++calls; });
    onOtherThread([&] { subject.send(1); });
    std::weak_ptr<int> watch = owner;

    owner.reset();
    object.reset();
    // Value 1 is still queued, so this shows the queued work holds no strong reference to the
    // owner.
    EXPECT_TRUE(watch.expired()) << "queued values keep their owner alive";
    queue->drain();
    // A direct main-thread send after the owner is gone must be skipped as well.
    subject.send(2);

    EXPECT_EQ(calls, 0);
}

TEST_F(SinkOnMainQueueTest, CancellingDropsQueuedValuesAndFreesTheCallback)
{
    auto subscription = subscribe();
    onOtherThread([&] { subject.send(1); });

    // Cancelling before the drain means the queued value 1 must be dropped, not delivered.
    subscription.cancel();
    queue->drain();
    subject.send(2);

    EXPECT_THAT(recorder->values, IsEmpty());
    EXPECT_TRUE(callbackToken.expired());
}

TEST_F(SinkOnMainQueueTest, AQueueReleasedWithValuesWaitingFreesThem)
{
    std::weak_ptr<ManualMainQueue> queueWatch = queue;
    auto subscription = subscribe();
    onOtherThread([&] { subject.send(1); });

    subscription.cancel();
    // Releasing the fixture's only strong reference while value 1 still waits: both expiry checks
    // show that the queue and the queued work, with its copy of the callback, are destroyed.
    queue.reset();

    EXPECT_TRUE(queueWatch.expired());
    EXPECT_TRUE(callbackToken.expired());
}

TEST(SinkOnQtMainQueueTest, ValuesFromAnotherThreadReachTheApplicationThreadInTheOrderSent)
{
    const auto queue = std::make_shared<QtMainQueue>();
    const auto recorder =
        std::make_shared<Recorder>([] { return QThread::currentThread() == QCoreApplication::instance()->thread(); });
    PassthroughSubject<int> subject;
    auto subscription = sinkOnMainQueue(subject.asPublisher(), queue, std::weak_ptr<Recorder>(recorder),
                                        [](Recorder& r, int value) { r.record(value); });

    subject.send(1);
    onOtherThread([&] {
        subject.send(2);
        subject.send(3);
    });
    subject.send(4);
    // 1 was sent on the application thread with nothing queued, so it arrived at once; 2 and 3
    // were posted from the other thread, and 4 waits behind them.
    EXPECT_THAT(recorder->values, ElementsAre(1));

    // QtMainQueue delivers through posted events, which sendPostedEvents dispatches on this
    // thread.
    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(recorder->values, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(recorder->allOnMainThread);
}

} // namespace
} // namespace zeruv
