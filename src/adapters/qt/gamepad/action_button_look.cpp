#include "adapters/qt/gamepad/action_button_look.h"

#include <optional>

namespace zeruv {

namespace {

// The theme's colour in `set` for `role`, if the configuration has a theme and the theme has it.
template <class Set>
std::optional<Color> themeColor(const GamepadModuleBridgingConfig& config, const std::optional<Set> AppTheme::*set,
                                const std::optional<AppTheme::Color> Set::*role)
{
    if (!config.currentTheme) return std::nullopt;
    const auto& colors = (*config.currentTheme).*set;
    if (!colors || !((*colors).*role)) return std::nullopt;
    return ((*colors).*role)->colorValue();
}

} // namespace

ActionButtonLook actionButtonLook(const Color& ownColor, const GamepadModuleBridgingConfig& config)
{
    return {
        .glyphColor = themeColor(config, &AppTheme::brand, &AppTheme::BrandColors::brandHighlight).value_or(ownColor),
        .faceColor =
            themeColor(config, &AppTheme::profile, &AppTheme::ProfileColors::background).value_or(Color::white()),
        .style = config.gamepadStyle,
    };
}

} // namespace zeruv
