#pragma once

#include "host/config/config_key.h"

namespace zeruv {

// Remote keys of the "flurry" namespace.
struct Flurry {
    // Whether analytics report the shared UI engine as in use.
    static const ConfigKey<bool>& usingUIEngine();
};

} // namespace zeruv
