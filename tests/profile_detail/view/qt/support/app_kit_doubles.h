#pragma once

#include <functional>

#include "host/app_kit/motion_settings.h"
#include "host/app_kit/tap_action_service.h"

namespace zeruv::testing {

// Motion as the test sets it.
class SwitchableMotionSettings final : public MotionSettings {
public:
    bool reducesMotion() const override { return reduces; }

    bool reduces = false;
};

// Runs every tap's action and counts them.
class CountingTapActionService final : public TapActionService {
public:
    void perform(std::function<void()> action) override
    {
        ++performed;
        action();
    }

    int performed = 0;
};

} // namespace zeruv::testing
