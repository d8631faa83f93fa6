#pragma once

#include <cstdint>

namespace zeruv {

// The place in the app from which a profile is shared.
enum class ShareOrigin : std::uint8_t {
    recsCard,
    profileDetail,
    matchProfile,
    chat,
};

} // namespace zeruv
