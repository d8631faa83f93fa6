#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/gamepad/gamepad_module_bridging_config.h"
#include "host/gamepad/gamepad_module_bridging_listener.h"
#include "host/style/vov.h"
#include "views/qt/view_controller.h"

namespace zeruv {

class ActionButton;
class GamepadBackgroundView;

// The action-button row: rewind, pass, zing, like and boost, from the leading side (the left, or
// the right right to left), as round buttons centred in the row, over a vertical gradient. A tap
// on a button, or Space, Enter or Return on the one Tab reached, tells the listener, on the main
// thread. Assistive tools know each button by its action's name.
//
// What a configuration shows:
// - pass only when `passButtonAvailable`, zing only when `zingAvailable`; like and boost always;
// - rewind when `rewindAvailable` or `rewindPseudoEnabled`. Both look and behave the same: a tap
//   reaches the listener, and the host, which knows which of the two it offered, decides what a
//   pseudo-enabled rewind does;
// - with `gamepadState` disabled, every button is disabled (taps and keys do nothing) and dimmed;
// - the buttons in `gamepadStyle`, in the colours of `currentTheme` where it has them (see
//   actionButtonLook);
// - the gradient runs through `backgroundGradientColors` at `backgroundGradientColorLocations`;
//   when the two lists differ in length the longer one's extra entries are ignored, and logged;
// - `vovBottomOverlayKey`'s colour in the design system `vov` fills the lower half of the row,
//   behind the buttons, and follows the token as it changes;
// - `docked` lays a bar with a hairline top edge across that lower half, in the overlay colour, or
//   white without one; `floating` lays nothing there but the overlay.
//
// Used on the main thread only; see QtGamepadFlow for configurations from other threads. The
// design system's colours may change on any thread and show on the thread of `mainQueue`.
class GamepadViewController final : public ViewController {
public:
    // Of the row, in points; the buttons are centred in whatever height the view is given.
    static constexpr double rowHeight = 88;

    GamepadViewController(std::weak_ptr<GamepadModuleBridgingListener> listener, std::shared_ptr<MainQueue> mainQueue,
                          std::shared_ptr<const VOV> vov);

    // Shows `config` in place of the one shown; before the view has loaded, keeps it until then.
    void render(const GamepadModuleBridgingConfig& config);

protected:
    void viewDidLoad() override;

private:
    // Brings the view in line with `config_`.
    void apply();
    void renderButtons();
    void renderBackground();
    // Follows the colour of the configuration's overlay token, if it is not followed already.
    void followOverlayColor();
    void showOverlayColor(const Color& color);

    const std::weak_ptr<GamepadModuleBridgingListener> listener_;
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<const VOV> vov_;
    GamepadModuleBridgingConfig config_;
    // The token followed, and its colour; clear without one.
    std::optional<VOVColorKey> overlayKey_;
    Color overlayColor_ = Color::clear();
    AnyCancellable overlaySubscription_;
    GamepadBackgroundView* background_ = nullptr;
    // In the order of the row.
    std::vector<ActionButton*> buttonViews_;
};

} // namespace zeruv
