#pragma once

#include "host/config/config_key.h"

namespace zeruv {

// Remote keys of the "spotify" namespace.
struct Spotify {
    // Whether the music service's features (profile anthem, top artists) are on.
    static const ConfigKey<bool>& isEnabled();
};

} // namespace zeruv
