#pragma once

namespace zeruv {

// Told when a button of the action-button row is tapped, in the row's order. Called on the main
// thread.
class GamepadModuleBridgingListener {
public:
    virtual ~GamepadModuleBridgingListener() = default;

    virtual void gamepadDidTapRewind() = 0;
    virtual void gamepadDidTapPass() = 0;
    virtual void gamepadDidTapZing() = 0;
    virtual void gamepadDidTapLike() = 0;
    virtual void gamepadDidTapBoost() = 0;
};

} // namespace zeruv
