#pragma once

#include "host/color.h"

namespace zeruv {

// The application's named palette.
struct Vorrel {
    static constexpr Color borderLightGray() { return Color::fromRgb(0xE4E6EA); }
    static constexpr Color textBase() { return Color::fromRgb(0x21252B); }
    static constexpr Color pageIndicatorTint() { return Color::fromRgb(0xC7CBD1); }
    static constexpr Color lightestGray() { return Color::fromRgb(0xB9BFC8); }
    static constexpr Color red() { return Color::fromRgb(0xFD267A); }
};

// The application's colours for single purposes.
constexpr Color vorrelLighterGray()
{
    return Color::fromRgb(0x6F7782);
}
constexpr Color vorrelBrand()
{
    return Color::fromRgb(0xE9456B);
}
// The two ends of the shade behind the status bar and the down button.
constexpr Color vorrelStatusBottomGradient()
{
    return Color::fromRgb(0x000000, 0.4);
}
constexpr Color vorrelStatusTopGradient()
{
    return Color::fromRgb(0x000000, 0);
}

} // namespace zeruv
