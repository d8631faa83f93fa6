/*
 * Builds the fixed ProfileDetailConfig the plugin tests start from. Tests that need another value,
 * such as the whisper test's openFrom, copy it and overwrite that field.
 */
#include "support/profile_detail_fixtures.h"

namespace zeruv::fixtures {

ProfileDetailConfig sampleConfig()
{
    // Designated initializers must follow the order in which the fields are declared, or the code
    // does not compile.
    return {
        .shareFrom = ProfileDetailShareFrom::likesYou,
        .openFrom = ProfileDetailOpenFrom::starlist,
        .isCurrentUserProfile = false,
        .shareProfile = true,
        .shouldUpdateUser = false,
        .isMysteryFanGame = true,
        .isPresentingMatch = false,
        .isSwipeableStarlistTeaser = true,
        .hideGamepad = false,
        .gamepadState = GamepadState::disabled,
        .rewindAvailable = true,
        .rewindPseudoEnabled = false,
        .zingAvailable = true,
        .passButtonAvailable = false,
    };
}

} // namespace zeruv::fixtures
