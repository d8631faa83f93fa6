#pragma once

#include "foundations/streams/main_queue.h"

class QObject;
class QThread;

namespace zeruv {

// The main queue on the Qt event loop of the application's thread: tasks are posted events,
// timers are QTimers. Made on any thread once the application object exists. Destroyed on the
// main thread, it drops the tasks and timers that have not run; destroyed on another thread, it
// lets the tasks already posted run first.
class QtMainQueue final : public MainQueue {
public:
    QtMainQueue();
    ~QtMainQueue() override;
    QtMainQueue(const QtMainQueue&) = delete;
    QtMainQueue& operator=(const QtMainQueue&) = delete;

    void async(Task task) override;
    // Times are rounded up to whole milliseconds, so nothing runs early.
    [[nodiscard]] AnyCancellable schedule(Duration delay, Task task) override;
    [[nodiscard]] AnyCancellable schedulePeriodic(Duration period, Task task) override;
    bool isMainThread() const override;

private:
    AnyCancellable startTimer(Duration interval, bool periodic, Task task);

    QThread* mainThread_;
    // Lives on the main thread; what is posted to it or made as its child dies with it.
    QObject* context_;
};

} // namespace zeruv
