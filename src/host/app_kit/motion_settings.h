#pragma once

namespace zeruv {

// The user's accessibility setting for motion on screen. Views read it when an animation starts:
// while it reduces motion, what would animate takes its end state at once, and whatever waits for
// the animation to end still runs.
class MotionSettings {
public:
    virtual ~MotionSettings() = default;

    virtual bool reducesMotion() const = 0;
};

} // namespace zeruv
