/*
 * Defines the remote keys of the "flurry" namespace.
 */
#include "host/domain/flurry.h"

#include "host/config/config_key_factory.h"

namespace zeruv {

const ConfigKey<bool>& Flurry::usingUIEngine()
{
    // A function-local static is built once, on the first call and safely across threads, so every
    // caller receives the same key object.
    static const ConfigKey<bool> key = ConfigKeyFactory("flurry").makeKey(
        "using_ui_engine", false, ConfigLockPolicy::unlocked, ConfigMode::featureFlag);
    return key;
}

} // namespace zeruv
