#pragma once

#include <vector>

#include "host/color.h"
#include "host/domain/gamepad_state.h"

namespace zeruv {

// What the action-button row shows and how it looks behind its buttons.
struct GamepadModuleBridgingConfig {
    GamepadState gamepadState = GamepadState::enabled;
    bool rewindAvailable = false;
    bool rewindPseudoEnabled = false; // rewind looks available although it is not
    bool zingAvailable = false;
    bool passButtonAvailable = false;
    std::vector<Color> backgroundGradientColors{};
    std::vector<double> backgroundGradientColorLocations{}; // 0 to 1, one per colour
    bool reportsBoostCountUpdates = false;

    bool operator==(const GamepadModuleBridgingConfig&) const = default;
};

} // namespace zeruv
