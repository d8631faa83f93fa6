#pragma once

#include <atomic>
#include <memory>

#include "doubles/subscription_counter.h"
#include "host/config/in_memory_config_service.h"

namespace zeruv::testing {

// Remote switches held in memory, counting how often they are read and the observations alive.
class CountingConfigService final : public ConfigProtocol {
public:
    bool value(const ConfigKey<bool>& key) override
    {
        ++reads;
        return values.value(key);
    }
    AnyPublisher<bool> observe(const ConfigKey<bool>& key) override
    {
        return counted(values.observe(key), liveObservers);
    }

    void set(const ConfigKey<bool>& key, bool value) { values.setValue(key, value); }

    std::atomic<int> reads{0};
    const std::shared_ptr<std::atomic<int>> liveObservers = std::make_shared<std::atomic<int>>(0);

private:
    InMemoryConfigService values;
};

} // namespace zeruv::testing
