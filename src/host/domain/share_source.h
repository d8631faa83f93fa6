#pragma once

#include <cstdint>

namespace zeruv {

// What a share carries: a whole profile, or a referral invitation.
enum class ShareSource : std::uint8_t {
    profile,
    referral,
};

} // namespace zeruv
