#pragma once

#include "host/config/config_key.h"

namespace zeruv {

// Remote keys of the "session" namespace.
struct Session {
    // Whether this session draws its screens with the shared UI engine.
    static const ConfigKey<bool>& isUIEngineEnabled();
};

} // namespace zeruv
