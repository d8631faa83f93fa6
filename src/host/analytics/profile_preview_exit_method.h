#pragma once

namespace zeruv {

// How the viewer left an expanded profile. Analytics report the raw value.
enum class ProfilePreviewExitMethod : unsigned {
    closeButton = 0,
    swipeDown = 1,
    pass = 2,
    like = 3,
    zing = 4,
};

} // namespace zeruv
