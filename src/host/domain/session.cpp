/*
 * Defines the session namespace's UI-engine feature flag, off by default, built on first call and
 * then returned by reference.
 */
#include "host/domain/session.h"

#include "host/config/config_key_factory.h"

namespace zeruv {

const ConfigKey<bool>& Session::isUIEngineEnabled()
{
    static const ConfigKey<bool> key = ConfigKeyFactory("session").makeKey(
        "is_ui_engine_enabled", false, ConfigLockPolicy::unlocked, ConfigMode::featureFlag);
    return key;
}

} // namespace zeruv
