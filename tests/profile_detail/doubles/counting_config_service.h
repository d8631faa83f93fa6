#pragma once

#include <atomic>

#include "host/config/in_memory_config_service.h"

namespace zeruv::testing {

// Remote switches held in memory, counting how often they are read.
class CountingConfigService final : public ConfigProtocol {
public:
    bool value(const ConfigKey<bool>& key) override
    {
        ++reads;
        return values.value(key);
    }
    AnyPublisher<bool> observe(const ConfigKey<bool>& key) override { return values.observe(key); }

    void set(const ConfigKey<bool>& key, bool value) { values.setValue(key, value); }

    std::atomic<int> reads{0};

private:
    InMemoryConfigService values;
};

} // namespace zeruv::testing
