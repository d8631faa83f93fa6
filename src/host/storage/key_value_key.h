#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace zeruv {

// A key of a key-value service whose values are `Value`s: its name in the store and the value it
// reads as when nothing is stored. `Value` converts to and from JSON through nlohmann-json (a
// `to_json` and a `from_json` beside the type). The host application names its keys.
template <class Value>
class KeyValueKey {
public:
    explicit KeyValueKey(std::string name, std::optional<Value> defaultValue = std::nullopt)
        : name_(std::move(name)), defaultValue_(std::move(defaultValue))
    {}

    const std::string& name() const noexcept { return name_; }
    const std::optional<Value>& defaultValue() const noexcept { return defaultValue_; }

    // `stored` as a `Value`; none when it is absent or holds something else.
    std::optional<Value> decode(const std::optional<nlohmann::json>& stored) const
    {
        if (!stored) return std::nullopt;
        // A value of another shape is an expected state of a shared store, not a failure.
        try {
            return stored->template get<Value>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    nlohmann::json encode(const Value& value) const { return value; }

private:
    std::string name_;
    std::optional<Value> defaultValue_;
};

} // namespace zeruv
