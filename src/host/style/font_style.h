#pragma once

namespace zeruv {

// Weights of the brand typeface, lightest first.
enum class FontWeight { light, regular, medium, semibold, bold, heavy };

// A face of the brand typeface at a size in device-independent pixels.
struct FontStyle {
    double size = 0;
    FontWeight weight = FontWeight::regular;

    bool operator==(const FontStyle&) const = default;
};

} // namespace zeruv
