#pragma once

#include <thread>

#include "foundations/streams/detail/task_scheduler.h"
#include "foundations/streams/main_queue.h"

namespace zeruv {

// A main queue for tests: nothing runs until the test drains it or moves its virtual clock.
// The thread that creates it is the main thread. `async` is safe from any thread.
class ManualMainQueue final : public MainQueue {
public:
    ManualMainQueue();

    void async(Task task) override;
    [[nodiscard]] AnyCancellable schedule(Duration delay, Task task) override;
    [[nodiscard]] AnyCancellable schedulePeriodic(Duration period, Task task) override;
    bool isMainThread() const override;

    Duration now() const { return now_; }
    // Runs queued and due tasks, including those they queue, until none is left. Returns how many ran.
    std::size_t drain();
    // Moves the clock forward by `duration`, running every timer at its due time, in order.
    void advance(Duration duration);

private:
    detail::TaskScheduler scheduler_;
    Duration now_{0};
    std::thread::id mainThread_;
};

} // namespace zeruv
