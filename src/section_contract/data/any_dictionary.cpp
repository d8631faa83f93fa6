/*
 * Builds and compares dictionaries that wrap one shared, immutable JSON object.
 */
#include "section_contract/data/any_dictionary.h"

#include <nlohmann/json.hpp>

namespace zeruv {

AnyDictionary::AnyDictionary() : AnyDictionary(std::make_shared<const nlohmann::json>(nlohmann::json::object())) {}

AnyDictionary::AnyDictionary(std::shared_ptr<const nlohmann::json> contents) : contents_(std::move(contents)) {}

std::optional<AnyDictionary> AnyDictionary::fromJson(const nlohmann::json& value)
{
    // An array, a string or null gives none.
    if (!value.is_object()) return std::nullopt;
    return AnyDictionary(std::make_shared<const nlohmann::json>(value));
}

bool operator==(const AnyDictionary& a, const AnyDictionary& b)
{
    // Copies sharing the same contents compare equal at once; otherwise the JSON values are
    // compared deeply.
    return a.contents_ == b.contents_ || *a.contents_ == *b.contents_;
}

} // namespace zeruv
