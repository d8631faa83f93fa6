#pragma once

#include "host/domain/gamepad_style.h"

namespace zeruv {

// The application's choice of look for its action buttons.
class GamepadStyleDataProvider {
public:
    virtual ~GamepadStyleDataProvider() = default;

    // The style the buttons are drawn in now. Safe to call from any thread.
    [[nodiscard]] virtual GamepadStyle currentStyle() const = 0;
};

} // namespace zeruv
