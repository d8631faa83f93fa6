#include "host/random_uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string_view>

namespace zeruv {

std::string randomUUID()
{
    static_assert(std::random_device::min() == 0 && std::random_device::max() == UINT32_MAX,
                  "each draw must fill four bytes");
    // The operating system's generator, named: the default may be a processor instruction, and
    // some processors answer it with the same value every time. One device per call, as a shared
    // one may not be drawn from on several threads at once; UUIDs are made rarely.
    std::random_device device("/dev/urandom");
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t draw = device();
        for (std::size_t k = 0; k < 4; ++k) {
            bytes[i + k] = static_cast<std::uint8_t>(draw >> (8 * k));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // variant 10xx: RFC 4122

    static constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

} // namespace zeruv
