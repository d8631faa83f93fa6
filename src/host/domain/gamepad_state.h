#pragma once

namespace zeruv {

// Whether the action buttons accept taps when they appear.
enum class GamepadState {
    enabled,
    disabled,
};

} // namespace zeruv
