/*
 * Builds ConfigKeys that share one namespace; ConfigKey's constructor is private and names this
 * class as a friend, so keys can be made only here.
 */
#pragma once

#include <string>
#include <utility>

#include "host/config/config_key.h"

namespace zeruv {

// Makes the keys of one namespace.
class ConfigKeyFactory {
public:
    explicit ConfigKeyFactory(std::string keyNamespace) : keyNamespace_(std::move(keyNamespace)) {}

    template <class Value>
    ConfigKey<Value> makeKey(std::string name, Value defaultValue, ConfigLockPolicy lockPolicy, ConfigMode mode) const
    {
        // The namespace is copied into each key and kept by the factory, so one factory can make
        // any number of keys.
        return ConfigKey<Value>(keyNamespace_, std::move(name), std::move(defaultValue), lockPolicy, mode);
    }

private:
    std::string keyNamespace_;
};

} // namespace zeruv
