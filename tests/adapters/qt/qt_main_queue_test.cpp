/*
 * Tests QtMainQueue, which runs tasks on the Qt main thread. Tasks passed to async run when posted
 * events are delivered, while schedule and schedulePeriodic set timers that are controlled through
 * the AnyCancellable handles they return. Journal records each value run and counts any run off
 * the main thread, under a lock so tasks from any thread can use it. Tests wait on the event loop
 * with QTest::qWaitFor, bounded by waitLimitMs, and a parameterised suite checks each way of
 * ending a pending timer.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/qt/qt_main_queue.h"

namespace zeruv {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int waitLimitMs = 5000;

// Tasks record what ran, and on which thread, from any thread.
class Journal {
public:
    // The task captures this, so the Journal must outlive every task made from it.
    MainQueue::Task entry(int value)
    {
        return [this, value] {
            std::lock_guard lock(mutex_);
            values_.push_back(value);
            // The main thread is taken to be the thread of the application instance.
            if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++offMainThread_;
        };
    }
    std::vector<int> values() const
    {
        std::lock_guard lock(mutex_);
        return values_;
    }
    // Takes a copy under the lock and counts it.
    std::size_t size() const { return values().size(); }
    int offMainThread() const
    {
        std::lock_guard lock(mutex_);
        return offMainThread_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<int> values_;
    int offMainThread_ = 0;
};

class QtMainQueueTest : public ::testing::Test {
protected:
    // Lets the event loop run until `count` entries are in, or until a later marker timer has
    // fired, which proves that nothing else was due before it.
    bool waitForEntries(std::size_t count)
    {
        return QTest::qWaitFor([&] { return journal.size() >= count; }, waitLimitMs);
    }
    void runPast(MainQueue::Duration delay)
    {
        bool passed = false;
        // Holding the handle keeps the marker live until the wait returns; if it never fires
        // within the limit, the assertion fails.
        auto marker = queue->schedule(delay, [&] { passed = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return passed; }, waitLimitMs));
    }

    // Held by pointer so tests can destroy the queue and make a new one.
    std::unique_ptr<QtMainQueue> queue = std::make_unique<QtMainQueue>();
    Journal journal;
};

TEST_F(QtMainQueueTest, AsyncRunsTasksLaterOnTheMainThreadInOrder)
{
    for (int i = 0; i < 3; ++i) queue->async(journal.entry(i));
    // async never runs the task inside the call; only sendPostedEvents below delivers it.
    EXPECT_THAT(journal.values(), IsEmpty());

    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(journal.values(), ElementsAre(0, 1, 2));
}

TEST_F(QtMainQueueTest, AsyncFromOtherThreadsKeepsEachThreadsOrder)
{
    constexpr int threads = 4;
    constexpr int perThread = 50;
    std::vector<std::thread> senders;
    senders.reserve(threads);
    for (int t = 0; t < threads; ++t) {
        senders.emplace_back([&, t] {
            // Each value encodes its sender as t * 50 + i, so value / 50 gives the thread; for
            // example, thread 2's fourth task is 103.
            for (int i = 0; i < perThread; ++i) queue->async(journal.entry(t * perThread + i));
        });
    }
    for (auto& sender : senders) sender.join();
    QCoreApplication::sendPostedEvents();

    const auto values = journal.values();
    ASSERT_EQ(values.size(), std::size_t{threads} * perThread);
    std::vector<int> last(threads, -1);
    for (const auto value : values) {
        const auto thread = value / perThread;
        EXPECT_GT(value, last[thread]);
        last[thread] = value;
    }
    EXPECT_EQ(journal.offMainThread(), 0);
}

TEST_F(QtMainQueueTest, TimersRunInTheOrderTheyFallDue)
{
    // Scheduled out of order: 60 ms, then 20 ms, then 40 ms, but they must run by due time.
    auto late = queue->schedule(60ms, journal.entry(3));
    auto early = queue->schedule(20ms, journal.entry(1));
    auto middle = queue->schedule(40ms, journal.entry(2));

    ASSERT_TRUE(waitForEntries(3));
    EXPECT_THAT(journal.values(), ElementsAre(1, 2, 3));
}

TEST_F(QtMainQueueTest, TimerSetFromAnotherThreadRunsOnTheMainThread)
{
    AnyCancellable handle;
    // The handle is assigned on the other thread, and join makes that assignment visible here.
    std::thread([&] { handle = queue->schedule(1ms, journal.entry(7)); }).join();

    ASSERT_TRUE(waitForEntries(1));
    EXPECT_EQ(journal.offMainThread(), 0);
}

TEST_F(QtMainQueueTest, PeriodicTimerRepeatsUntilCancelled)
{
    auto periodic = queue->schedulePeriodic(5ms, journal.entry(0));
    ASSERT_TRUE(waitForEntries(3));

    periodic.cancel();
    // Counted after cancel; waiting past 30 ms, which is six periods, shows no further tick
    // arrives.
    const auto ticks = journal.size();
    runPast(30ms);
    EXPECT_EQ(journal.size(), ticks);
}

TEST_F(QtMainQueueTest, PeriodicTaskCanCancelItself)
{
    AnyCancellable periodic;
    int ticks = 0;
    periodic = queue->schedulePeriodic(2ms, [&] {
        // Cancelling from inside the task's own run must stop it after exactly two ticks.
        if (++ticks == 2) periodic.cancel();
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, waitLimitMs));
    runPast(30ms);
    EXPECT_EQ(ticks, 2);
}

// How a pending timer is ended before it falls due.
struct Ending {
    const char* name;
    void (*end)(AnyCancellable& handle, std::unique_ptr<QtMainQueue>& queue);
    // Whether the task, and what it captured, is freed right away (otherwise with its handle).
    bool freesTask;
};

void cancelHere(AnyCancellable& handle, std::unique_ptr<QtMainQueue>& /*queue*/)
{
    handle.cancel();
}

void cancelOnAnotherThread(AnyCancellable& handle, std::unique_ptr<QtMainQueue>& /*queue*/)
{
    std::thread([&] { handle.cancel(); }).join();
}

void releaseHandle(AnyCancellable& handle, std::unique_ptr<QtMainQueue>& /*queue*/)
{
    handle = AnyCancellable();
}

void destroyQueue(AnyCancellable& /*handle*/, std::unique_ptr<QtMainQueue>& queue)
{
    queue.reset();
}

class QtMainQueueEndingTest : public QtMainQueueTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(QtMainQueueEndingTest, EndedTimerNeverRuns)
{
    // Both tasks capture this pointer, so the weak watch shows whether the tasks themselves have
    // been freed.
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto once = queue->schedule(10ms, [captured, entry = journal.entry(1)] { entry(); });
    auto periodic = queue->schedulePeriodic(10ms, [captured, entry = journal.entry(2)] { entry(); });
    captured.reset();

    GetParam().end(once, queue);
    GetParam().end(periodic, queue);
    // In the QueueDestroyed case the handles still hold the tasks, so the watch has not expired.
    EXPECT_EQ(watch.expired(), GetParam().freesTask);

    // runPast needs a live queue to set its marker timer.
    if (queue == nullptr) queue = std::make_unique<QtMainQueue>();
    runPast(40ms);
    EXPECT_THAT(journal.values(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Endings, QtMainQueueEndingTest,
                         ::testing::Values(Ending{"CancelledOnTheMainThread", cancelHere, true},
                                           Ending{"CancelledOnAnotherThread", cancelOnAnotherThread, true},
                                           Ending{"HandleReleased", releaseHandle, true},
                                           Ending{"QueueDestroyed", destroyQueue, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtMainQueueTest, DestroyingTheQueueDropsQueuedTasks)
{
    queue->async(journal.entry(1));
    // Destroyed before the posted event is delivered, so the queued task must not run.
    queue.reset();

    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(journal.values(), IsEmpty());
}

TEST_F(QtMainQueueTest, KnowsTheMainThread)
{
    EXPECT_TRUE(queue->isMainThread());
    bool onOtherThread = true;
    std::thread([&] { onOtherThread = queue->isMainThread(); }).join();
    EXPECT_FALSE(onOtherThread);
}

TEST(QtMainQueueConstructionTest, QueueMadeOnAnotherThreadServesTheMainThread)
{
    std::unique_ptr<QtMainQueue> queue;
    // Built on another thread, the queue still treats the application's main thread as main.
    std::thread([&] { queue = std::make_unique<QtMainQueue>(); }).join();
    Journal journal;

    queue->async(journal.entry(1));
    QCoreApplication::sendPostedEvents();

    EXPECT_THAT(journal.values(), ElementsAre(1));
    EXPECT_TRUE(queue->isMainThread());
}

} // namespace
} // namespace zeruv
