#pragma once

#include <chrono>

#include <QAnimationDriver>
#include <QCoreApplication>

namespace zeruv::testing {

// Drives every Qt animation of the application on a virtual clock while it lives: animations move
// only when the test advances the clock, never with the time that passes.
class ManualAnimationClock final : public QAnimationDriver {
public:
    ManualAnimationClock() { install(); }
    ~ManualAnimationClock() override { uninstall(); }
    ManualAnimationClock(const ManualAnimationClock&) = delete;
    ManualAnimationClock& operator=(const ManualAnimationClock&) = delete;

    void advanceBy(std::chrono::milliseconds duration)
    {
        // Animations started since the last advance join the clock through calls queued on the event
        // loop, one for each of the two timers Qt's animations run on.
        for (int hop = 0; hop < 2; ++hop) QCoreApplication::sendPostedEvents();
        now_ += duration.count();
        advanceAnimation();
    }

    qint64 elapsed() const override { return now_; }

private:
    qint64 now_ = 0;
};

} // namespace zeruv::testing
