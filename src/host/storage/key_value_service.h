#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundations/streams/any_cancellable.h"
#include "host/result.h"
#include "host/storage/key_value_key.h"
#include "host/storage/storage_error.h"

namespace zeruv {

// One user's store of small values under typed keys, which tells registered handlers when a key
// changes. May be used from any thread.
class KeyValueService {
public:
    template <class Value>
    using Key = KeyValueKey<Value>;
    // Receives a key's new value, or none when its value was removed.
    using ChangeHandler = std::function<void(const std::optional<nlohmann::json>& newValue)>;

    virtual ~KeyValueService() = default;

    // The value stored under `key` when it is a `Value`, otherwise the key's default.
    template <class Value>
    std::optional<Value> value(const Key<Value>& key) const
    {
        auto stored = key.decode(storedValue(key.name()));
        return stored ? stored : key.defaultValue();
    }

    // Stores `value` under `key`. Fails with a StorageError, keeping what was there, when the value
    // has no JSON text or the store refuses writes.
    template <class Value>
    Result<void> set(const Key<Value>& key, const Value& value)
    {
        return store(key.name(), key.encode(value));
    }

    // Removes the value under `key`, if there is one.
    template <class Value>
    Result<void> remove(const Key<Value>& key)
    {
        return erase(key.name());
    }

    // Calls `handler` after every later write of `key` and every removal of a value stored under
    // it, on the writing thread, until the returned handle is cancelled or its last copy released.
    // No lock of the service is held during the call, so the handler may use the service. Writes
    // of other keys or of other users are not heard; a release on another thread does not wait
    // for a call already running.
    template <class Value>
    [[nodiscard]] AnyCancellable onChange(const Key<Value>& key, ChangeHandler handler)
    {
        return observe(key.name(), std::move(handler));
    }

private:
    virtual std::optional<nlohmann::json> storedValue(const std::string& name) const = 0;
    virtual Result<void> store(const std::string& name, const nlohmann::json& value) = 0;
    virtual Result<void> erase(const std::string& name) = 0;
    virtual AnyCancellable observe(const std::string& name, ChangeHandler handler) = 0;
};

} // namespace zeruv
