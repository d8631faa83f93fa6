#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "host/storage/in_memory_value_store.h"
#include "host/storage/key_value_service_imp.h"

namespace zeruv::testing {

// One user's key-value service in memory that counts its live change registrations and the calls
// of their handlers, so a test can see when a registration is let go.
class CountingKeyValueService final : public KeyValueService {
public:
    const std::shared_ptr<std::atomic<int>> liveRegistrations = std::make_shared<std::atomic<int>>(0);
    const std::shared_ptr<std::atomic<int>> handlerCalls = std::make_shared<std::atomic<int>>(0);

private:
    using Raw = Key<nlohmann::json>;

    std::optional<nlohmann::json> storedValue(const std::string& name) const override
    {
        return inner_.value(Raw(name));
    }
    Result<void> store(const std::string& name, const nlohmann::json& value) override
    {
        return inner_.set(Raw(name), value);
    }
    Result<void> erase(const std::string& name) override { return inner_.remove(Raw(name)); }
    AnyCancellable observe(const std::string& name, ChangeHandler handler) override
    {
        ++*liveRegistrations;
        const AnyCancellable registration =
            inner_.onChange(Raw(name), [calls = handlerCalls,
                                        handler = std::move(handler)](const std::optional<nlohmann::json>& value) {
                ++*calls;
                handler(value);
            });
        return AnyCancellable([registration, live = liveRegistrations] {
            registration.cancel();
            --*live;
        });
    }

    KeyValueServiceImp inner_{std::make_shared<InMemoryValueStore>(), "viewer"};
};

} // namespace zeruv::testing
