#pragma once

#include "host/domain/gamepad_state.h"
#include "section_contract/config/profile_detail_open_from.h"
#include "section_contract/config/profile_detail_share_from.h"

namespace zeruv {

// How the screen was opened and what it may show. Every field is required: build it with
// designated initialisers naming all of them.
struct ProfileDetailConfig {
    ProfileDetailShareFrom shareFrom;
    ProfileDetailOpenFrom openFrom;
    bool isCurrentUserProfile; // the viewer previews their own profile
    bool shareProfile;         // the share button is offered
    bool shouldUpdateUser;
    bool isMysteryFanGame;
    bool isPresentingMatch;
    bool isSwipeableStarlistTeaser;
    bool hideGamepad;
    GamepadState gamepadState;
    bool rewindAvailable;
    bool rewindPseudoEnabled; // rewind looks available although it is not
    bool zingAvailable;
    bool passButtonAvailable;

    bool operator==(const ProfileDetailConfig&) const = default;
};

} // namespace zeruv
