#pragma once

#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace zeruv {

// A string-keyed dictionary of arbitrary values, received from the backend and passed on
// untouched. Immutable; copies share the contents. Equal when the contents are equal.
class AnyDictionary {
public:
    // The empty dictionary.
    AnyDictionary();

    // None unless `value` is a JSON object.
    static std::optional<AnyDictionary> fromJson(const nlohmann::json& value);

    // Always a JSON object.
    const nlohmann::json& json() const noexcept { return *contents_; }

    friend bool operator==(const AnyDictionary& a, const AnyDictionary& b);

private:
    explicit AnyDictionary(std::shared_ptr<const nlohmann::json> contents);

    std::shared_ptr<const nlohmann::json> contents_;
};

} // namespace zeruv
