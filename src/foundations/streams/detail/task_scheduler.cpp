/*
 * Runs posted tasks and timers from one mutex-guarded queue pair: `next` hands out ready tasks
 * first, in post order, and only then a timer whose due time has passed. Cancelling a timer marks
 * its shared state and drops its task, and cancelled timers are popped lazily from the top of the
 * heap.
 */
#include "foundations/streams/detail/task_scheduler.h"

#include <utility>

namespace zeruv::detail {

void TaskScheduler::post(Task task)
{
    std::lock_guard lock(mutex_);
    ready_.push_back(std::move(task));
}

AnyCancellable TaskScheduler::addTimer(Duration due, Duration period, Task task)
{
    auto state = std::make_shared<TimerState>(std::move(task), period);
    {
        std::lock_guard lock(mutex_);
        timers_.push(Timer{due, nextOrder_++, state});
    }
    // The handle holds only a weak reference, so it never keeps a fired or dropped timer alive.
    return AnyCancellable([weak = std::weak_ptr<TimerState>(state)] {
        if (auto s = weak.lock()) s->cancel();
    });
}

void TaskScheduler::TimerState::cancel()
{
    // Declared before the lock, so the task's captures are destroyed after the state's mutex is
    // released.
    Task dropped;
    std::lock_guard lock(mutex);
    cancelled.store(true, std::memory_order_relaxed);
    dropped.swap(task);
}

TaskScheduler::Task TaskScheduler::TimerState::take()
{
    std::lock_guard lock(mutex);
    return std::move(task);
}

TaskScheduler::Task TaskScheduler::TimerState::copy()
{
    std::lock_guard lock(mutex);
    return task;
}

std::optional<TaskScheduler::Task> TaskScheduler::next(Duration now)
{
    std::lock_guard lock(mutex_);
    if (!ready_.empty()) {
        Task task = std::move(ready_.front());
        ready_.pop_front();
        return task;
    }
    dropCancelledTimers();
    if (timers_.empty() || timers_.top().due > now) return std::nullopt;
    Timer timer = timers_.top();
    timers_.pop();
    // Periodic timers are re-queued from their previous due time, not from `now`: due 100 with
    // period 50 comes back at 150.
    if (timer.state->period > Duration::zero()) {
        timers_.push(Timer{timer.due + timer.state->period, nextOrder_++, timer.state});
        // The periodic task stays in its state; run it through a weak reference so that a
        // cancel from inside the task frees it.
        return [weak = std::weak_ptr<TimerState>(timer.state)] {
            Task task;
            // The task is copied so it stays for the next period; after a cancel the copy is empty
            // and nothing runs.
            if (auto s = weak.lock()) task = s->copy();
            if (task) task();
        };
    }
    return timer.state->take();
}

std::optional<TaskScheduler::Duration> TaskScheduler::nextDue()
{
    std::lock_guard lock(mutex_);
    dropCancelledTimers();
    if (timers_.empty()) return std::nullopt;
    return timers_.top().due;
}

bool TaskScheduler::hasReadyTasks()
{
    std::lock_guard lock(mutex_);
    return !ready_.empty();
}

void TaskScheduler::dropCancelledTimers()
{
    while (!timers_.empty() && timers_.top().state->cancelled.load(std::memory_order_relaxed)) timers_.pop();
}

} // namespace zeruv::detail
