/*
 * Checks that work reaches its owner on the Qt application thread. When the caller is already on
 * that thread, work runs at once. Otherwise it is posted and runs only when
 * QCoreApplication::sendPostedEvents flushes the queue. Recorder stands in for the owner, which is
 * held through a weak pointer or QPointer; queued work is dropped if its owner dies first.
 * onOtherThread joins its worker before returning, so anything the worker posts is already queued
 * when the test body goes on.
 */
#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/passthrough_subject.h"
#include "views/qt/main_thread.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

bool onApplicationThread()
{
    // Needs a QCoreApplication to exist, as instance() is null otherwise.
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

void onOtherThread(const std::function<void()>& work)
{
    // join blocks until the work ends, so whatever it posted is queued and nothing runs alongside
    // the rest of the test.
    std::thread(work).join();
}

// Stands for a view: records what reached it and whether all of it arrived on the main thread.
struct Recorder {
    std::vector<int> values;
    bool allOnMainThread = true;

    void record(int value)
    {
        values.push_back(value);
        // Once false it stays false, so a single delivery off the main thread marks the whole
        // record.
        allOnMainThread = allOnMainThread && onApplicationThread();
    }
};

TEST(MainThreadTest, KnowsTheApplicationThread)
{
    EXPECT_TRUE(isMainThread());
    bool elsewhere = true;
    // The lambda writes through its reference capture; the join in onOtherThread ends the worker
    // before the value is read.
    onOtherThread([&] { elsewhere = isMainThread(); });
    EXPECT_FALSE(elsewhere);
}

TEST(MainThreadTest, CallOnTheMainThreadRunsAtOnce)
{
    auto recorder = std::make_shared<Recorder>();
    // Already on the application thread, so the work runs inside this call and 1 is recorded
    // before it returns.
    onMainThread(std::weak_ptr<Recorder>(recorder), [](Recorder& r) { r.record(1); });
    EXPECT_THAT(recorder->values, ElementsAre(1));
}

TEST(MainThreadTest, CallFromAnotherThreadRunsLaterOnTheMainThread)
{
    auto recorder = std::make_shared<Recorder>();
    onOtherThread([weak = std::weak_ptr<Recorder>(recorder)] { onMainThread(weak, [](Recorder& r) { r.record(1); }); });
    // The worker only posted the work, so nothing has run yet.
    EXPECT_THAT(recorder->values, IsEmpty());

    // Delivers the queued events on the calling thread, which is the application thread, so the
    // record runs there.
    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(recorder->values, ElementsAre(1));
    EXPECT_TRUE(recorder->allOnMainThread);
}

TEST(MainThreadTest, CallForAnOwnerGoneMeanwhileIsDropped)
{
    auto recorder = std::make_shared<Recorder>();
    int calls = 0;
    // Both kinds of owner are covered: a weak_ptr here and a QPointer below, each posted before
    // its owner is destroyed.
    onOtherThread([&, weak = std::weak_ptr<Recorder>(recorder)] { onMainThread(weak, [&](Recorder&) { ++calls; }); });
    auto object = std::make_unique<QObject>();
    onOtherThread([&, guard = QPointer<QObject>(object.get())] { onMainThread(guard, [&](QObject&) { ++calls; }); });

    // Dropping the only shared_ptr expires the weak one, and deleting the QObject nulls its
    // QPointer, before either posted call is delivered.
    recorder.reset();
    object.reset();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(calls, 0);
}

class SinkOnMainThreadTest : public ::testing::Test {
protected:
    [[nodiscard]] AnyCancellable subscribe()
    {
        // Callers keep the returned subscription for the whole test, and cancel it in the test
        // that checks cancelling.
        return sinkOnMainThread(subject.asPublisher(), std::weak_ptr<Recorder>(recorder),
                                [](Recorder& r, int value) { r.record(value); });
    }

    PassthroughSubject<int> subject;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(SinkOnMainThreadTest, ValuesSentOnTheMainThreadArriveAtOnce)
{
    // A current-value subject gives its value on subscribing, so 1 arrives during sinkOnMainThread
    // and 2 during send, both on the main thread.
    CurrentValueSubject<int> current(1);
    auto subscription = sinkOnMainThread(current.asPublisher(), std::weak_ptr<Recorder>(recorder),
                                         [](Recorder& r, int value) { r.record(value); });
    current.send(2);

    EXPECT_THAT(recorder->values, ElementsAre(1, 2));
}

TEST_F(SinkOnMainThreadTest, ValuesFromOtherThreadsArriveOnTheMainThreadInOrder)
{
    auto subscription = subscribe();
    onOtherThread([&] {
        // Three sends from one worker are expected to reach the recorder in send order after a
        // single flush.
        for (int i = 1; i <= 3; ++i) subject.send(i);
    });
    EXPECT_THAT(recorder->values, IsEmpty());

    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(recorder->values, ElementsAre(1, 2, 3));
    EXPECT_TRUE(recorder->allOnMainThread);
}

TEST_F(SinkOnMainThreadTest, MainThreadValueWaitsBehindValuesStillQueued)
{
    auto subscription = subscribe();
    onOtherThread([&] { subject.send(1); });
    // Sent on the main thread while 1 is still queued, yet 2 is not expected to run at once; it
    // waits behind 1 to keep the order.
    subject.send(2);
    EXPECT_THAT(recorder->values, IsEmpty());

    QCoreApplication::sendPostedEvents();
    // With nothing left queued, a main-thread value is expected to arrive at once.
    subject.send(3);
    EXPECT_THAT(recorder->values, ElementsAre(1, 2, 3));
}

TEST_F(SinkOnMainThreadTest, CancellingDropsQueuedValuesAndFreesTheCallback)
{
    // After the reset, the callback's copy is the only owner of this int, so watch expires only
    // once the subscription lets the callback go.
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto subscription = sinkOnMainThread(subject.asPublisher(), std::weak_ptr<Recorder>(recorder),
                                         [captured](Recorder& r, int value) { r.record(value); });
    captured.reset();
    onOtherThread([&] { subject.send(1); });

    // Cancels with value 1 still queued; neither it nor the later 2 may reach the recorder.
    subscription.cancel();
    QCoreApplication::sendPostedEvents();
    subject.send(2);

    EXPECT_THAT(recorder->values, IsEmpty());
    EXPECT_TRUE(watch.expired());
}

TEST_F(SinkOnMainThreadTest, QueuedValuesDoNotKeepTheOwnerAlive)
{
    auto subscription = subscribe();
    // A queued value must hold the owner only weakly: the recorder is expected to die as soon as
    // the test drops it.
    onOtherThread([&] { subject.send(1); });
    std::weak_ptr<Recorder> watch = recorder;

    recorder.reset();
    EXPECT_TRUE(watch.expired());
    // Flushing afterwards delivers the queued value to an owner already gone.
    QCoreApplication::sendPostedEvents();
}

} // namespace
} // namespace zeruv
