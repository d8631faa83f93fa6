#pragma once

#include "host/app_kit/motion_settings.h"

namespace zeruv {

// A motion setting that never changes: for hosts that take it once, from a preference or the
// command line.
class FixedMotionSettings final : public MotionSettings {
public:
    explicit FixedMotionSettings(bool reducesMotion) : reducesMotion_(reducesMotion) {}

    bool reducesMotion() const override { return reducesMotion_; }

private:
    const bool reducesMotion_;
};

} // namespace zeruv
