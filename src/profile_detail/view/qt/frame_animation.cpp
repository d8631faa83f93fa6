#include "profile_detail/view/qt/frame_animation.h"

#include <algorithm>
#include <utility>

namespace zeruv {

FrameAnimation::FrameAnimation(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const MotionSettings> motion)
    : mainQueue_(std::move(mainQueue)), motion_(std::move(motion))
{}

// Completions are called last: they may start the next animation.
void FrameAnimation::start(std::chrono::milliseconds duration, QEasingCurve curve, Step step,
                           std::function<void()> completion)
{
    const auto interrupted = end();
    if (motion_->reducesMotion() || duration <= std::chrono::milliseconds(0)) {
        step(1);
        if (interrupted) interrupted();
        if (completion) completion();
        return;
    }
    duration_ = duration;
    elapsed_ = {};
    curve_ = std::move(curve);
    step_ = std::move(step);
    completion_ = std::move(completion);
    // The animation lives no longer than its frames, which stop with it.
    frames_ = mainQueue_->schedulePeriodic(frameInterval, [this] { advance(); });
    if (interrupted) interrupted();
}

void FrameAnimation::stop()
{
    if (const auto completion = end()) completion();
}

// The frame within half a frame of the end is the last: frames do not fall on the end exactly.
void FrameAnimation::advance()
{
    elapsed_ = std::min(elapsed_ + frameInterval, duration_);
    const double progress = std::chrono::duration<double>(elapsed_) / std::chrono::duration<double>(duration_);
    const auto step = step_;
    if (duration_ - elapsed_ >= frameInterval / 2) {
        step(curve_.valueForProgress(progress));
        return;
    }
    const auto completion = end();
    step(1);
    if (completion) completion();
}

std::function<void()> FrameAnimation::end()
{
    frames_ = {};
    step_ = {};
    return std::exchange(completion_, {});
}

} // namespace zeruv
