#pragma once

#include <string>

#include "profile_info/attributes/profile_info_icon_type.h"

namespace zeruv {

// One line under the name and age: an icon and a text that is never empty.
struct ProfileInfoAttribute {
    ProfileInfoIconType iconType;
    std::string text;

    bool operator==(const ProfileInfoAttribute&) const = default;
};

} // namespace zeruv
