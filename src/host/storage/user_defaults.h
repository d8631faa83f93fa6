#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/result.h"
#include "host/storage/storage_error.h"

namespace zeruv {

// The application's settings on the device: JSON values under string keys, shared by every user
// of the application. May be used from any thread.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    // The value stored under `key`; none when nothing is, or when what is stored cannot be read.
    virtual std::optional<nlohmann::json> object(const std::string& key) const = 0;

    // Stores `value` under `key` in place of what was there. Fails with a StorageError, keeping
    // what was there, when the value has no JSON text or the store refuses writes.
    virtual Result<void> setObject(const std::string& key, const nlohmann::json& value) = 0;

    // Removes the value under `key`, if there is one.
    virtual Result<void> removeObject(const std::string& key) = 0;
};

} // namespace zeruv
