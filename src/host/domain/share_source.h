#pragma once

#include <cstdint>
#include <string_view>

namespace zeruv {

// What a share carries: a whole profile, or a referral invitation.
enum class ShareSource : std::uint8_t {
    profile,
    referral,
};

// The name the analytics backend knows the source by.
constexpr std::string_view stringValue(ShareSource source)
{
    switch (source) {
    case ShareSource::profile:
        return "profile";
    case ShareSource::referral:
        return "referral";
    }
    return "";
}

} // namespace zeruv
