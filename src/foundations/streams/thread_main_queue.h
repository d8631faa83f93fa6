#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "foundations/streams/detail/task_scheduler.h"
#include "foundations/streams/main_queue.h"

namespace zeruv {

// A main queue served by a thread of its own, for headless programs. Timers use the steady clock.
// Destruction stops the thread after the task that is running, dropping what is still queued.
class ThreadMainQueue final : public MainQueue {
public:
    ThreadMainQueue();
    ~ThreadMainQueue() override;
    ThreadMainQueue(const ThreadMainQueue&) = delete;
    ThreadMainQueue& operator=(const ThreadMainQueue&) = delete;

    void async(Task task) override;
    [[nodiscard]] AnyCancellable schedule(Duration delay, Task task) override;
    [[nodiscard]] AnyCancellable schedulePeriodic(Duration period, Task task) override;
    bool isMainThread() const override;

    // Blocks until every task queued before the call has run. Not to be called on the main thread.
    void sync();

private:
    Duration now() const;
    void wake();
    void run();

    detail::TaskScheduler scheduler_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    bool stopping_ = false;
    bool pending_ = false;
    std::thread thread_;
};

} // namespace zeruv
