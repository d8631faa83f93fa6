/*
 * Defines the spotify namespace's feature flag, off by default, built on first call and then
 * shared by reference.
 */
#include "host/domain/spotify.h"

#include "host/config/config_key_factory.h"

namespace zeruv {

const ConfigKey<bool>& Spotify::isEnabled()
{
    static const ConfigKey<bool> key =
        ConfigKeyFactory("spotify").makeKey("is_enabled", false, ConfigLockPolicy::unlocked, ConfigMode::featureFlag);
    return key;
}

} // namespace zeruv
