#pragma once

#include <cstdint>
#include <string_view>

namespace zeruv {

// Which sheet a share goes through: the platform's own, or the app's list of friends.
enum class ShareSheetType : std::uint8_t {
    native,
    friends,
};

// The name the analytics backend knows the sheet by.
constexpr std::string_view stringValue(ShareSheetType type)
{
    switch (type) {
    case ShareSheetType::native:
        return "native";
    case ShareSheetType::friends:
        return "friends";
    }
    return "";
}

} // namespace zeruv
