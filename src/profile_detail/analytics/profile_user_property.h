#pragma once

#include <string>

namespace zeruv::Analytics {

// What the viewer saw of the profile they acted on.
struct ProfileUserProperty {
    std::string otherId{};
    int numPhotosSeen = 0;
    bool hasBio = false;
    bool isMatch = false;

    bool operator==(const ProfileUserProperty&) const = default;
};

} // namespace zeruv::Analytics
