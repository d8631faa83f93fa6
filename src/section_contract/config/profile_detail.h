#pragma once

#include "host/config/config_key.h"

namespace zeruv {

// The screen's remote switches, namespace "profile_detail". Each key is made on first use and
// shared afterwards.
struct ProfileDetail {
    // The whole screen; read by the host, not by the screen.
    static const ConfigKey<bool>& isEnabled();
    static const ConfigKey<bool>& isTaglineEnabled();
    static const ConfigKey<bool>& isExperiencesSectionEnabled();
    static const ConfigKey<bool>& isInterestsSectionEnabled();
    static const ConfigKey<bool>& isWhisperEnabled();
};

} // namespace zeruv
