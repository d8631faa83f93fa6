#pragma once

#include <memory>
#include <vector>

#include "host/gamepad/gamepad_module_bridging_config.h"
#include "host/gamepad/gamepad_module_bridging_listener.h"
#include "views/qt/view_controller.h"

namespace zeruv {

class ActionButton;
class VerticalGradientView;

// The action-button row: rewind, pass, zing, like and boost, left to right, as round buttons
// centred in the row, over a vertical gradient. A tap on a button tells the listener, on the main
// thread.
//
// What a configuration shows:
// - pass only when `passButtonAvailable`, zing only when `zingAvailable`; like and boost always;
// - rewind when `rewindAvailable` or `rewindPseudoEnabled`. Both look and behave the same: a tap
//   reaches the listener, and the host, which knows which of the two it offered, decides what a
//   pseudo-enabled rewind does;
// - with `gamepadState` disabled, every button is disabled (taps and keys do nothing) and dimmed;
// - the gradient runs through `backgroundGradientColors` at `backgroundGradientColorLocations`;
//   when the two lists differ in length the longer one's extra entries are ignored, and logged.
//
// Used on the main thread only; see QtGamepadFlow for configurations from other threads.
class GamepadViewController final : public ViewController {
public:
    // Of the row, in points; the buttons are centred in whatever height the view is given.
    static constexpr double rowHeight = 88;

    explicit GamepadViewController(std::weak_ptr<GamepadModuleBridgingListener> listener);

    // Shows `config` in place of the one shown; before the view has loaded, keeps it until then.
    void render(const GamepadModuleBridgingConfig& config);

protected:
    void viewDidLoad() override;

private:
    // Brings the view in line with `config_`.
    void apply();
    void renderButtons();
    void renderBackground();

    const std::weak_ptr<GamepadModuleBridgingListener> listener_;
    GamepadModuleBridgingConfig config_;
    VerticalGradientView* background_ = nullptr;
    // In the order of the row.
    std::vector<ActionButton*> buttonViews_;
};

} // namespace zeruv
