/*
 * Parses hex colour text into a Color.
 */
#include "host/color.h"

#include <charconv>

namespace zeruv {

std::optional<Color> Color::fromHex(std::string_view hex)
{
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;

    std::uint32_t value = 0;
    // from_chars stops at the first character that is not a hex digit, so the end check rejects
    // text such as "12345G".
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;

    if (hex.size() == 6) return fromRgb(value);
    // With eight digits the low byte is alpha: 0xFF000080 gives red 0xFF0000 with alpha 128/255,
    // about 0.5.
    return fromRgb(value >> 8, (value & 0xFF) / 255.0);
}

} // namespace zeruv
