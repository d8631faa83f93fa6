/*
 * Serves the main queue from its own thread. run takes tasks from the TaskScheduler at the current
 * steady-clock time, then sleeps on a condition variable until the earliest timer is due, or until
 * wake sets pending_ or the destructor sets stopping_. Every post and every timer call wakes the
 * thread, because a new timer may be due before the one it is sleeping toward.
 */
#include "foundations/streams/thread_main_queue.h"

#include <future>
#include <utility>

namespace zeruv {

// thread_ is the last member, so run starts only after the scheduler, mutex and flags are
// constructed.
ThreadMainQueue::ThreadMainQueue() : thread_([this] { run(); }) {}

ThreadMainQueue::~ThreadMainQueue()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wakeUp_.notify_one();
    thread_.join();
}

void ThreadMainQueue::async(Task task)
{
    scheduler_.post(std::move(task));
    wake();
}

AnyCancellable ThreadMainQueue::schedule(Duration delay, Task task)
{
    auto handle = scheduler_.addTimer(now() + delay, Duration::zero(), std::move(task));
    wake();
    return handle;
}

AnyCancellable ThreadMainQueue::schedulePeriodic(Duration period, Task task)
{
    auto handle = scheduler_.addTimer(now() + period, period, std::move(task));
    wake();
    return handle;
}

bool ThreadMainQueue::isMainThread() const
{
    return std::this_thread::get_id() == thread_.get_id();
}

void ThreadMainQueue::sync()
{
    std::promise<void> done;
    // The task captures the local promise by reference, which stays valid because sync waits until
    // the task has set it. Tasks run in post order, so every earlier task has run by then.
    async([&done] { done.set_value(); });
    done.get_future().wait();
}

ThreadMainQueue::Duration ThreadMainQueue::now() const
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void ThreadMainQueue::wake()
{
    {
        std::lock_guard lock(mutex_);
        pending_ = true;
    }
    wakeUp_.notify_one();
}

void ThreadMainQueue::run()
{
    for (;;) {
        while (auto task = scheduler_.next(now())) {
            if (*task) (*task)();
            // Checked after each task, so the destructor stops the loop after the running task and
            // leaves later ones unrun.
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        std::unique_lock lock(mutex_);
        if (stopping_) return;
        // A post or timer that arrived during the draining loop sets pending_. Clearing it and
        // looping drains again instead of sleeping past the new work.
        if (pending_) {
            pending_ = false;
            continue;
        }
        const auto due = scheduler_.nextDue();
        const auto ready = [this] { return stopping_ || pending_; };
        // The due time is a steady-clock time since its epoch, so it converts directly into a
        // steady_clock time point.
        if (due)
            wakeUp_.wait_until(lock, std::chrono::steady_clock::time_point(*due), ready);
        else
            wakeUp_.wait(lock, ready);
    }
}

} // namespace zeruv
