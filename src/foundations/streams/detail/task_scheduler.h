#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <queue>

#include "foundations/streams/any_cancellable.h"

namespace zeruv::detail {

// The bookkeeping both main queues share: tasks ready to run in order, and timers by due time.
// The clock is the caller's: virtual for the manual queue, steady for the thread queue.
class TaskScheduler {
public:
    using Duration = std::chrono::nanoseconds;
    using Task = std::function<void()>;

    void post(Task task);
    [[nodiscard]] AnyCancellable addTimer(Duration due, Duration period, Task task);

    // The next task to run at `now`: queued tasks first, then due timers in due order.
    std::optional<Task> next(Duration now);
    // When the earliest live timer is due, if there is one.
    std::optional<Duration> nextDue();
    bool hasReadyTasks();

private:
    // Shared with the timer's handle, which may outlive the scheduler.
    struct TimerState {
        TimerState(Task t, Duration p) : task(std::move(t)), period(p) {}
        std::mutex mutex;
        Task task;
        const Duration period;
        std::atomic<bool> cancelled{false};

        void cancel();
        Task take();
        Task copy();
    };
    struct Timer {
        Duration due;
        std::uint64_t order;
        std::shared_ptr<TimerState> state;
        bool operator>(const Timer& other) const { return due != other.due ? due > other.due : order > other.order; }
    };

    void dropCancelledTimers();

    std::mutex mutex_;
    std::deque<Task> ready_;
    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace zeruv::detail
