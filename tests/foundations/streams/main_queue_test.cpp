/*
 * Exercises the two main queues. ManualMainQueue runs tasks only on drain() and runs timers only
 * as advance() moves its virtual clock. ThreadMainQueue runs both on a thread of its own. The
 * tests check order, that tasks queued during a drain also run, one-shot and periodic timer
 * cancellation, and that isMainThread() tells the queue's thread apart from others.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/streams/manual_main_queue.h"
#include "foundations/streams/thread_main_queue.h"

using namespace zeruv;
using namespace std::chrono_literals;

TEST(ManualMainQueue, RunsNothingUntilDrainedThenEverythingInOrderIncludingNewTasks)
{
    ManualMainQueue queue;
    std::vector<std::string> ran;
    queue.async([&] {
        ran.push_back("a");
        queue.async([&] { ran.push_back("c"); });
    });
    queue.async([&] { ran.push_back("b"); });
    EXPECT_TRUE(ran.empty());
    // The count is 3 because "c", queued by "a" during the drain, runs in the same call after "b".
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(queue.isMainThread());
    bool other = true;
    std::thread([&] { other = queue.isMainThread(); }).join();
    EXPECT_FALSE(other);
}

TEST(ManualMainQueue, AdvanceRunsTimersAtTheirTimeInOrder)
{
    ManualMainQueue queue;
    std::vector<std::pair<std::string, long>> ran;
    auto at = [&](std::string name) {
        return [&, name] { ran.emplace_back(name, static_cast<long>(queue.now().count() / 1'000'000)); };
    };
    auto late = queue.schedule(30ms, at("late"));
    auto early = queue.schedule(10ms, at("early"));
    auto dropped = queue.schedule(20ms, at("dropped"));
    auto tick = queue.schedulePeriodic(15ms, at("tick"));
    dropped.cancel();
    // At 25 ms, "early" fires at 10 and the periodic tick at 15, each seeing the clock at its due
    // time. "dropped" was cancelled and "late" is not yet due.
    queue.advance(25ms);
    EXPECT_EQ(ran, (std::vector<std::pair<std::string, long>>{{"early", 10}, {"tick", 15}}));
    // This reaches 35 ms, so "late" and the second tick both run at 30. The tick is then cancelled
    // before the last 100 ms, and the clock ends at 25 + 10 + 100 = 135 ms.
    queue.advance(10ms);
    tick.cancel();
    queue.advance(100ms);
    EXPECT_EQ(ran,
              (std::vector<std::pair<std::string, long>>{{"early", 10}, {"tick", 15}, {"late", 30}, {"tick", 30}}));
    EXPECT_EQ(queue.now(), 135ms);
}

TEST(ManualMainQueue, PeriodicTaskMayCancelItselfAndReleasingTheHandleStopsIt)
{
    ManualMainQueue queue;
    int ticks = 0;
    AnyCancellable self;
    self = queue.schedulePeriodic(1ms, [&] {
        if (++ticks == 3) self.cancel();
    });
    queue.advance(10ms);
    EXPECT_EQ(ticks, 3);

    int other = 0;
    {
        // The handle dies at the end of this block, so the periodic task never ticks.
        auto handle = queue.schedulePeriodic(1ms, [&] { ++other; });
    }
    queue.advance(10ms);
    EXPECT_EQ(other, 0);
}

TEST(ThreadMainQueue, RunsTasksAndTimersOnItsOwnThreadInOrder)
{
    ThreadMainQueue queue;
    EXPECT_FALSE(queue.isMainThread());
    std::vector<int> ran;
    std::atomic<bool> onMain{true};
    for (int i = 0; i < 100; ++i)
        queue.async([&, i] {
            onMain = onMain && queue.isMainThread();
            ran.push_back(i);
        });
    queue.sync();
    EXPECT_TRUE(onMain);
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);

    std::promise<void> fired;
    auto timer = queue.schedule(5ms, [&] { fired.set_value(); });
    EXPECT_EQ(fired.get_future().wait_for(5s), std::future_status::ready);

    std::atomic<int> ticks{0};
    std::promise<void> thrice;
    auto tick = queue.schedulePeriodic(1ms, [&] {
        if (++ticks == 3) thrice.set_value();
    });
    EXPECT_EQ(thrice.get_future().wait_for(5s), std::future_status::ready);
    tick.cancel();
    queue.sync();
    const int after = ticks;
    std::this_thread::sleep_for(10ms);
    queue.sync();
    EXPECT_EQ(ticks, after);
}
