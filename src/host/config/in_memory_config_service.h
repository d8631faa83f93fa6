#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "foundations/streams/current_value_subject.h"
#include "host/config/config_protocol.h"

namespace zeruv {

// Configuration held in memory, for tests and the headless runner. Values may be set from any
// thread; observers receive them on the setting thread. Lock policies are not applied: every value
// set takes effect at once, as if it had just arrived from the backend.
class InMemoryConfigService final : public ConfigProtocol {
public:
    bool value(const ConfigKey<bool>& key) override;
    AnyPublisher<bool> observe(const ConfigKey<bool>& key) override;

    void setValue(const ConfigKey<bool>& key, bool value);
    // By stored key ("profile_detail.is_enabled"), for values read from scenario files.
    void setValue(const std::string& storedKey, bool value);

private:
    std::mutex mutex_;
    // One subject per stored key that was set or observed; it holds the key's current value.
    std::unordered_map<std::string, CurrentValueSubject<bool>> values_;
};

} // namespace zeruv
