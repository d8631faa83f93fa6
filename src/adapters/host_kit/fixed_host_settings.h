#pragma once

#include "host/app_service.h"
#include "host/domain/gamepad_style_data_provider.h"
#include "host/domain/theme_context_protocol.h"
#include "host/whisper/whisper_suppression_provider.h"

namespace zeruv {

// Host settings that do not change while the application runs.

// A window of a fixed width whose status bar is as high as given (zero when hidden).
class FixedAppService final : public AppService {
public:
    FixedAppService(double windowWidth, double statusBarHeight) : width_(windowWidth), height_(statusBarHeight) {}

    Rect statusBarFrame() const override { return Rect{0, 0, width_, height_}; }

private:
    const double width_;
    const double height_;
};

// Answers one action-button style.
class FixedGamepadStyleProvider final : public GamepadStyleDataProvider {
public:
    explicit FixedGamepadStyleProvider(GamepadStyle style) : style_(style) {}

    [[nodiscard]] GamepadStyle currentStyle() const override { return style_; }

private:
    const GamepadStyle style_;
};

// Keeps notes off profiles, or not.
class FixedWhisperSuppressionProvider final : public WhisperSuppressionProvider {
public:
    explicit FixedWhisperSuppressionProvider(bool suppress) : suppress_(suppress) {}

    bool shouldSuppressWhisper() override { return suppress_; }

private:
    const bool suppress_;
};

// The application in its own colours: a theme context that never reports a theme.
class NoThemeContext final : public ThemeContextProtocol {
public:
    [[nodiscard]] AnyCancellable observeTheme(ThemeHandler /*onTheme*/) override { return {}; }
};

} // namespace zeruv
