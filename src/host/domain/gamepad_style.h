#pragma once

namespace zeruv {

// How the action buttons are drawn.
enum class GamepadStyle {
    filled,   // discs with a solid face
    outlined, // rings over the screen's background
};

} // namespace zeruv
