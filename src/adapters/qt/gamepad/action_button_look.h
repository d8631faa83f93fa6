#pragma once

#include "host/color.h"
#include "host/domain/gamepad_style.h"
#include "host/gamepad/gamepad_module_bridging_config.h"

namespace zeruv {

// How one action button looks under a configuration.
struct ActionButtonLook {
    Color glyphColor;
    // Of the disc of a filled button.
    Color faceColor = Color::white();
    GamepadStyle style = GamepadStyle::filled;

    bool operator==(const ActionButtonLook&) const = default;
};

// The look under `config` of a button whose own glyph colour is `ownColor`: in the configuration's
// style, its glyph in the theme's brand highlight and its face in the theme's profile background
// where the theme has them (the first stop of a gradient), and in its own colours otherwise.
ActionButtonLook actionButtonLook(const Color& ownColor, const GamepadModuleBridgingConfig& config);

} // namespace zeruv
