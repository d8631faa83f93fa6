#pragma once

#include <chrono>
#include <functional>

#include "foundations/streams/any_cancellable.h"

namespace zeruv {

// The queue of the main (UI) thread: the one point where the module serialises work.
// Implementations: ManualMainQueue (tests, virtual time), ThreadMainQueue (headless programs) and
// one on the Qt event loop (apps).
class MainQueue {
public:
    using Duration = std::chrono::nanoseconds;
    using Task = std::function<void()>;

    virtual ~MainQueue() = default;

    // Runs `task` later on the main thread, after the tasks already queued. Safe from any thread.
    virtual void async(Task task) = 0;
    // Runs `task` once after `delay`; cancelling before then prevents it.
    [[nodiscard]] virtual AnyCancellable schedule(Duration delay, Task task) = 0;
    // Runs `task` every `period` until cancelled.
    [[nodiscard]] virtual AnyCancellable schedulePeriodic(Duration period, Task task) = 0;
    virtual bool isMainThread() const = 0;
};

} // namespace zeruv
