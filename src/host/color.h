#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zeruv {

// An sRGB colour with straight alpha; every component on the 0 to 1 scale.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // 0xRRGGBB, opaque unless an alpha is given.
    static constexpr Color fromRgb(std::uint32_t rgb, double alpha = 1)
    {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }

    // "RRGGBB" or "RRGGBBAA", with or without a leading "#", digits in either case.
    static std::optional<Color> fromHex(std::string_view hex);

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }

    bool operator==(const Color&) const = default;
};

} // namespace zeruv
