#pragma once

#include <string>
#include <utility>

#include "host/config/config_lock_policy.h"
#include "host/config/config_mode.h"

namespace zeruv {

class ConfigKeyFactory;

// A remote-configuration key: where its value is stored, what it is when the backend says nothing,
// and how the backend treats it. Made only by a ConfigKeyFactory.
template <class Value>
class ConfigKey {
public:
    const std::string& keyNamespace() const noexcept { return keyNamespace_; }
    const std::string& name() const noexcept { return name_; }
    // The namespace and the name joined by a dot, e.g. "profile_detail.is_enabled".
    const std::string& storedKey() const noexcept { return storedKey_; }
    const Value& defaultValue() const noexcept { return defaultValue_; }
    ConfigLockPolicy lockPolicy() const noexcept { return lockPolicy_; }
    ConfigMode mode() const noexcept { return mode_; }

    bool operator==(const ConfigKey&) const = default;

private:
    friend class ConfigKeyFactory;

    ConfigKey(std::string keyNamespace, std::string name, Value defaultValue, ConfigLockPolicy lockPolicy,
              ConfigMode mode)
        : keyNamespace_(std::move(keyNamespace)), name_(std::move(name)), storedKey_(keyNamespace_ + "." + name_),
          defaultValue_(std::move(defaultValue)), lockPolicy_(lockPolicy), mode_(mode)
    {}

    std::string keyNamespace_;
    std::string name_;
    std::string storedKey_;
    Value defaultValue_;
    ConfigLockPolicy lockPolicy_;
    ConfigMode mode_;
};

} // namespace zeruv
