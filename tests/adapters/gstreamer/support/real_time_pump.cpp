/*
 * Drives a manual main queue from the steady clock. Each step advances the queue by the real time
 * since the last step, and runUntil repeats steps every 2 ms until its condition or deadline.
 */
#include "support/real_time_pump.h"

#include <thread>

namespace zeruv::testing {

void RealTimePump::step()
{
    const auto now = std::chrono::steady_clock::now();
    queue_.advance(std::chrono::duration_cast<MainQueue::Duration>(now - last_));
    last_ = now;
}

bool RealTimePump::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        step();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void RealTimePump::runFor(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    // The extra second keeps the limit from ending the run before its own end time is reached.
    runUntil([end] { return std::chrono::steady_clock::now() >= end; }, duration + std::chrono::seconds(1));
}

} // namespace zeruv::testing
