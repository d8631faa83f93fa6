#pragma once

#include <functional>

namespace zeruv {

// Runs what a tap on a control does. The host may add to the tap (a haptic tick, a sound) or drop
// a tap that follows another too closely; an action it runs, it runs at once on the main thread.
class TapActionService {
public:
    virtual ~TapActionService() = default;

    virtual void perform(std::function<void()> action) = 0;
};

} // namespace zeruv
