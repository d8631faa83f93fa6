#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "model_json/read_error.h"

namespace zeruv {

// Keeps the first problem found while reading a document; later ones follow from it or can wait.
class ReadErrors {
public:
    void fail(std::string place, std::string message);
    const std::optional<ReadError>& first() const noexcept { return first_; }

private:
    std::optional<ReadError> first_;
};

// A place in a JSON document (possibly a missing field) read with checks. A failed check records
// an error naming the place and what was expected, and yields a neutral value, so that readers
// read straight on and look at the errors once at the end.
class JsonCursor {
public:
    JsonCursor(const nlohmann::ordered_json* value, nlohmann::ordered_json::json_pointer place, ReadErrors& errors);

    // The whole document.
    static JsonCursor root(const nlohmann::ordered_json& document, ReadErrors& errors);

    bool present() const noexcept { return value_ != nullptr; }
    bool isNull() const noexcept { return value_ && value_->is_null(); }
    bool isObject() const noexcept { return value_ && value_->is_object(); }
    std::string place() const { return place_.to_string(); }

    // Checks that this is an object, whatever its fields.
    bool object() const;
    // Checks that this is an object with no fields but `known`.
    bool object(std::initializer_list<std::string_view> known) const;
    // `value` read at this place, with the same errors: for a value a reader rewrites before
    // handing it on. `value` must outlive the cursor.
    JsonCursor withValue(const nlohmann::ordered_json& value) const;
    // The field `key`; absent when this is no object or has no such field.
    JsonCursor operator[](std::string_view key) const;
    // Checks that this is an array and gives its elements.
    std::vector<JsonCursor> elements() const;
    // Checks that this is an object and gives its fields in document order of keys.
    std::vector<std::pair<std::string, JsonCursor>> members() const;

    // Checks that this is an object and gives it whole, for values passed on untouched.
    nlohmann::ordered_json anyObject() const;
    // The value whole, whatever it is; null when missing.
    nlohmann::ordered_json anyValue() const;

    bool boolean() const;
    std::int64_t integer(std::int64_t min, std::int64_t max) const;
    double number() const;
    std::string string() const;
    // The position in `choices` of this string.
    std::size_t oneOf(std::span<const std::string_view> choices) const;
    std::size_t oneOf(std::initializer_list<std::string_view> choices) const;

    // `read(*this)` when the value is there and not null; otherwise none.
    template <class Read>
    auto ifPresent(Read&& read) const -> std::optional<std::decay_t<std::invoke_result_t<Read, const JsonCursor&>>>
    {
        if (!present() || isNull()) return std::nullopt;
        return std::invoke(std::forward<Read>(read), *this);
    }

    // Records `message` as the problem at this place.
    void fail(std::string message) const;
    // Records "expected <what>", and an excerpt of the value found, printable, if there is one.
    void failExpected(std::string_view what) const;

private:
    // Checks the value is there and satisfies `test`; otherwise records "expected <what>".
    bool expect(bool (nlohmann::ordered_json::*test)() const noexcept, std::string_view what) const;

    const nlohmann::ordered_json* value_;
    nlohmann::ordered_json::json_pointer place_;
    ReadErrors* errors_;
};

} // namespace zeruv
