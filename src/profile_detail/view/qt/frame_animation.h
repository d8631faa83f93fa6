#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QEasingCurve>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/app_kit/motion_settings.h"

namespace zeruv {

// One animation at a time, run on frames of the main queue, 60 a second: each frame calls the step
// with the progress along the curve, from 0 at the start to 1 at the end, and the completion comes
// after the last step. A frame that comes late slows the animation down rather than skipping it.
//
// While `motion` reduces motion, a start takes the last step and runs the completion at once.
// Starting another animation, or stopping, ends the one under way where it stands and runs its
// completion. Destroying the animation ends it without its completion. Used on the main thread.
class FrameAnimation {
public:
    using Step = std::function<void(double progress)>;

    static constexpr std::chrono::nanoseconds frameInterval = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

    FrameAnimation(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const MotionSettings> motion);
    FrameAnimation(const FrameAnimation&) = delete;
    FrameAnimation& operator=(const FrameAnimation&) = delete;

    void start(std::chrono::milliseconds duration, QEasingCurve curve, Step step, std::function<void()> completion);
    void stop();
    bool isRunning() const { return static_cast<bool>(frames_); }

private:
    void advance();
    // Ends the animation under way and returns its completion.
    std::function<void()> end();

    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<const MotionSettings> motion_;
    std::chrono::nanoseconds duration_{0};
    std::chrono::nanoseconds elapsed_{0};
    QEasingCurve curve_;
    Step step_;
    std::function<void()> completion_;
    AnyCancellable frames_;
};

} // namespace zeruv
