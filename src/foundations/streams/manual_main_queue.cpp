/*
 * Runs work only when drain or advance is called, against a virtual clock now_ that starts at
 * zero. Timers are stored with absolute virtual due times.
 */
#include "foundations/streams/manual_main_queue.h"

#include <utility>

namespace zeruv {

ManualMainQueue::ManualMainQueue() : mainThread_(std::this_thread::get_id()) {}

void ManualMainQueue::async(Task task)
{
    scheduler_.post(std::move(task));
}

AnyCancellable ManualMainQueue::schedule(Duration delay, Task task)
{
    return scheduler_.addTimer(now_ + delay, Duration::zero(), std::move(task));
}

AnyCancellable ManualMainQueue::schedulePeriodic(Duration period, Task task)
{
    return scheduler_.addTimer(now_ + period, period, std::move(task));
}

bool ManualMainQueue::isMainThread() const
{
    return std::this_thread::get_id() == mainThread_;
}

std::size_t ManualMainQueue::drain()
{
    std::size_t ran = 0;
    while (auto task = scheduler_.next(now_)) {
        if (*task) (*task)();
        ++ran;
    }
    return ran;
}

void ManualMainQueue::advance(Duration duration)
{
    // The clock steps to each due time no later than end and drains there, so timers run in order
    // and one scheduled inside the window also runs. For example, with now 0, advance(10) and
    // timers due at 3 and 7, the clock goes to 3, 7 and then 10. max keeps it from moving
    // backwards.
    const Duration end = now_ + duration;
    drain();
    while (auto due = scheduler_.nextDue()) {
        if (*due > end) break;
        now_ = std::max(now_, *due);
        drain();
    }
    now_ = end;
    drain();
}

} // namespace zeruv
