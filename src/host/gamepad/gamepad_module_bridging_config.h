#pragma once

#include <optional>
#include <vector>

#include "host/color.h"
#include "host/domain/app_theme.h"
#include "host/domain/gamepad_state.h"
#include "host/domain/gamepad_style.h"
#include "host/gamepad/on_card_hover_variant.h"
#include "host/style/vov_color_key.h"

namespace zeruv {

// What the action-button row shows and how it looks behind its buttons.
struct GamepadModuleBridgingConfig {
    GamepadState gamepadState = GamepadState::enabled;
    GamepadStyle gamepadStyle = GamepadStyle::filled;
    bool rewindAvailable = false;
    bool rewindPseudoEnabled = false; // rewind looks available although it is not
    bool zingAvailable = false;
    bool passButtonAvailable = false;
    std::vector<Color> backgroundGradientColors{};
    std::vector<double> backgroundGradientColorLocations{}; // 0 to 1, one per colour
    // The design-system colour laid along the row's foot; none for no overlay.
    std::optional<VOVColorKey> vovBottomOverlayKey{};
    // Asks the row to report count updates of the paid visibility feature.
    bool reportsBoostCountUpdates = false;
    OnCardHoverVariant hoverVariant = OnCardHoverVariant::floating;
    // The skin the application wears, for the buttons' colours; none for its own colours.
    std::optional<AppTheme> currentTheme{};

    bool operator==(const GamepadModuleBridgingConfig&) const = default;
};

} // namespace zeruv
