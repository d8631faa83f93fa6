#pragma once

#include <string_view>

namespace zeruv {

// The kinds of section the screen's column can hold; a screen has at most one of each.
enum class ProfileSectionType {
    info,
    bio,
    spotify,
    instagram,
    anthem,
    experiences,
    interests,
};

// The case's name ("info", "bio", ...), for logs and traces.
std::string_view toString(ProfileSectionType type);

} // namespace zeruv
