#pragma once

#include "foundations/streams/any_publisher.h"
#include "host/config/config_key.h"

namespace zeruv {

// The remote-configuration service. May be called from any thread.
class ConfigProtocol {
public:
    virtual ~ConfigProtocol() = default;

    // The key's current value, or its default when the backend has none.
    virtual bool value(const ConfigKey<bool>& key) = 0;

    // The key's current value at once, then every value it takes, on the thread that sets it.
    virtual AnyPublisher<bool> observe(const ConfigKey<bool>& key) = 0;
};

} // namespace zeruv
