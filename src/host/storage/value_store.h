#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundations/streams/any_cancellable.h"
#include "host/result.h"
#include "host/storage/key_observers.h"

namespace zeruv {

// JSON values by scope and key, with change notification: what the user defaults (the unscoped
// values) and the users' key-value services (a scope for each user) are kept in. Safe to use from
// any thread. An implementation keeps the values' JSON texts; this class makes the texts, reads
// them back and tells the handlers.
class ValueStore {
public:
    using ChangeHandler = KeyObservers::Handler;

    virtual ~ValueStore() = default;

    // The scope of the user defaults, and that of one user's key-value service.
    static std::string unscoped();
    static std::string userScope(std::string_view userID);

    // How deep arrays and objects of a stored value may nest. Values are copied, compared and
    // printed recursively; the application's values nest a few levels, and a deeper text (a
    // damaged file) would only run the stack out.
    static constexpr int maxStoredValueDepth = 100;

    // The value under `key` in `scope`; none when there is none, or when it cannot be read, is
    // not valid JSON or nests deeper than `maxStoredValueDepth` levels (all logged).
    std::optional<nlohmann::json> value(const std::string& scope, const std::string& key);

    // Stores `value` under `key` in `scope`. Fails with a StorageError naming the key, keeping
    // what was stored, when the value has no JSON text (a string that is not UTF-8, a discarded
    // value) or the store refuses the write.
    Result<void> setValue(const std::string& scope, const std::string& key, const nlohmann::json& value);

    // Removes the value under `key` in `scope`, if there is one.
    Result<void> removeValue(const std::string& scope, const std::string& key);

    // Calls `handler` after every later write of `key` in `scope` and every removal of its value,
    // on the writing thread and with no lock of the store held, until the returned handle is
    // cancelled or its last copy released. A release on another thread does not wait for a call
    // already running. Only changes made through this object are heard.
    [[nodiscard]] AnyCancellable onChange(std::string scope, std::string key, ChangeHandler handler);

private:
    // The text stored under `key` in `scope`, none when there is none. A failure to read is
    // logged by the implementation and reads as none.
    virtual std::optional<std::string> readText(const std::string& scope, const std::string& key) = 0;
    virtual Result<void> writeText(const std::string& scope, const std::string& key, const std::string& text) = 0;
    // Whether there was a text to remove.
    virtual Result<bool> eraseText(const std::string& scope, const std::string& key) = 0;
    // Where the values are kept, for log entries.
    virtual std::string location() const = 0;

    KeyObservers observers_;
};

} // namespace zeruv
