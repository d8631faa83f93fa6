#pragma once

#include "host/domain/gamepad_style_data_provider.h"

namespace zeruv::cli {

// Answers one style for the whole run.
class FixedGamepadStyleProvider final : public GamepadStyleDataProvider {
public:
    explicit FixedGamepadStyleProvider(GamepadStyle style) : style_(style) {}

    [[nodiscard]] GamepadStyle currentStyle() const override { return style_; }

private:
    const GamepadStyle style_;
};

} // namespace zeruv::cli
