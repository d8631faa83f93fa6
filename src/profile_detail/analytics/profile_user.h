#pragma once

namespace zeruv::Analytics {

// What the viewer saw of a profile, without naming it.
struct ProfileUser {
    int numPhotosSeen = 0;
    bool isMatch = false;

    bool operator==(const ProfileUser&) const = default;
};

} // namespace zeruv::Analytics
