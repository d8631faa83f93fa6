#pragma once

#include <cstdint>
#include <string_view>

namespace zeruv {

// The place in the app from which a profile is shared.
enum class ShareOrigin : std::uint8_t {
    recsCard,
    profileDetail,
    matchProfile,
    chat,
};

// The name the analytics backend knows the origin by.
constexpr std::string_view stringValue(ShareOrigin origin)
{
    switch (origin) {
    case ShareOrigin::recsCard:
        return "recs_card";
    case ShareOrigin::profileDetail:
        return "profile_detail";
    case ShareOrigin::matchProfile:
        return "match_profile";
    case ShareOrigin::chat:
        return "chat";
    }
    return "";
}

} // namespace zeruv
