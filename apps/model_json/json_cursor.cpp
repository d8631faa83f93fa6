/*
 * Reads a parsed JSON document through cursors. Each cursor holds a pointer to a value (null when
 * the field is missing), the JSON pointer to its place, and a ReadErrors shared by every cursor
 * taken from the root. Moving through the document never fails: operator[], elements and members
 * just make new cursors. Each typed reader checks through expect, which goes to failExpected, then
 * fail, then ReadErrors::fail, which keeps only the first error. Cursors point into the document,
 * so the document must outlive them.
 */
#include "model_json/json_cursor.h"

#include <algorithm>
#include <limits>

#include "model_json/quoted_list.h"

namespace zeruv {

namespace {

// Enough of a value to recognise it in the file.
std::string shortDescription(const nlohmann::ordered_json& value)
{
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    // Longer dumps are cut to 40 bytes.
    constexpr std::size_t limit = 40;
    std::string text = value.dump();
    if (text.size() <= limit) return text;
    // Cut before a character, never inside one.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

} // namespace

void ReadErrors::fail(std::string place, std::string message)
{
    // Later calls are ignored, so the reported error is from the earliest failing check in reading
    // order.
    if (!first_) first_ = ReadError{std::move(place), std::move(message)};
}

JsonCursor::JsonCursor(const nlohmann::ordered_json* value, nlohmann::ordered_json::json_pointer place,
                       ReadErrors& errors)
    : value_(value), place_(std::move(place)), errors_(&errors)
{}

JsonCursor JsonCursor::root(const nlohmann::ordered_json& document, ReadErrors& errors)
{
    return JsonCursor(&document, nlohmann::ordered_json::json_pointer(), errors);
}

bool JsonCursor::object() const
{
    return expect(&nlohmann::ordered_json::is_object, "an object");
}

bool JsonCursor::object(std::initializer_list<std::string_view> known) const
{
    if (!object()) return false;
    for (const auto& [key, value] : value_->items()) {
        // Stops at the first unknown key in document order and reports it at its own place, for
        // example "/user/nmae" with "unknown field".
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            (*this)[key].fail("unknown field");
            return false;
        }
    }
    return true;
}

JsonCursor JsonCursor::withValue(const nlohmann::ordered_json& value) const
{
    // Keeps the original place, so errors in the rewritten value point at where it came from in
    // the file.
    return JsonCursor(&value, place_, *errors_);
}

JsonCursor JsonCursor::operator[](std::string_view key) const
{
    const std::string name(key);
    const nlohmann::ordered_json* field = nullptr;
    if (value_ && value_->is_object()) {
        if (const auto found = value_->find(name); found != value_->end()) field = &*found;
    }
    // A missing field still gets its name added to the place, so a later check reports, for
    // example, "/config/shareFrom": "missing; expected a boolean".
    return JsonCursor(field, place_ / name, *errors_);
}

std::vector<JsonCursor> JsonCursor::elements() const
{
    std::vector<JsonCursor> result;
    if (!expect(&nlohmann::ordered_json::is_array, "an array")) return result;
    // Each element's place ends in its index, for example "/photos/2".
    for (std::size_t i = 0; i < value_->size(); ++i) result.emplace_back(&(*value_)[i], place_ / i, *errors_);
    return result;
}

std::vector<std::pair<std::string, JsonCursor>> JsonCursor::members() const
{
    std::vector<std::pair<std::string, JsonCursor>> result;
    if (!expect(&nlohmann::ordered_json::is_object, "an object")) return result;
    for (const auto& [key, value] : value_->items())
        result.emplace_back(key, JsonCursor(&value, place_ / key, *errors_));
    return result;
}

nlohmann::ordered_json JsonCursor::anyObject() const
{
    // Gives a copy; on failure an empty object.
    return expect(&nlohmann::ordered_json::is_object, "an object") ? *value_ : nlohmann::ordered_json::object();
}

nlohmann::ordered_json JsonCursor::anyValue() const
{
    // Never records an error, even when the value is missing.
    return value_ ? *value_ : nlohmann::ordered_json(nullptr);
}

bool JsonCursor::boolean() const
{
    // Gives false on failure, which looks like a real false; only the errors tell them apart.
    return expect(&nlohmann::ordered_json::is_boolean, "a boolean") && value_->get<bool>();
}

std::int64_t JsonCursor::integer(std::int64_t min, std::int64_t max) const
{
    const std::string range = "an integer from " + std::to_string(min) + " to " + std::to_string(max);
    // Non-integers, including 1.5, fail here and give min.
    if (!expect(&nlohmann::ordered_json::is_number_integer, range)) return min;
    // An unsigned value above the int64 maximum, such as 2^63, would not fit in get<std::int64_t>,
    // so it is caught first and treated as out of range.
    const bool tooLarge = value_->is_number_unsigned() &&
                          value_->get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int64_t>::max()};
    const std::int64_t number = tooLarge ? max : value_->get<std::int64_t>();
    // For example, integer(0, 10) on 12 records "expected an integer from 0 to 10, found 12" and
    // gives 0.
    if (tooLarge || number < min || number > max) {
        failExpected(range);
        return min;
    }
    return number;
}

double JsonCursor::number() const
{
    // Integers count as numbers too; failure gives 0.
    return expect(&nlohmann::ordered_json::is_number, "a number") ? value_->get<double>() : 0;
}

std::string JsonCursor::string() const
{
    return expect(&nlohmann::ordered_json::is_string, "a string") ? value_->get<std::string>() : std::string();
}

std::size_t JsonCursor::oneOf(std::initializer_list<std::string_view> choices) const
{
    return oneOf(std::span(choices.begin(), choices.size()));
}

std::size_t JsonCursor::oneOf(std::span<const std::string_view> choices) const
{
    // Failures give index 0, so a bad value reads as the first choice.
    const std::string expected = "one of " + quotedList(choices);
    if (!expect(&nlohmann::ordered_json::is_string, expected)) return 0;
    const auto& text = value_->get_ref<const std::string&>();
    const auto found = std::find(choices.begin(), choices.end(), text);
    if (found == choices.end()) {
        failExpected(expected);
        return 0;
    }
    // The offset of the first matching choice, so a repeated choice always resolves to its first
    // position.
    return static_cast<std::size_t>(found - choices.begin());
}

void JsonCursor::fail(std::string message) const
{
    errors_->fail(place(), std::move(message));
}

bool JsonCursor::expect(bool (nlohmann::ordered_json::*test)() const noexcept, std::string_view what) const
{
    // Calls the type test, such as is_string, on the value through the member pointer; a missing
    // value fails before any test.
    if (value_ && (value_->*test)()) return true;
    failExpected(what);
    return false;
}

void JsonCursor::failExpected(std::string_view what) const
{
    // A missing value gets "missing; expected a string"; a present one gets, for example,
    // "expected a boolean, found 3".
    if (!value_) {
        fail("missing; expected " + std::string(what));
        return;
    }
    fail("expected " + std::string(what) + ", found " + shortDescription(*value_));
}

} // namespace zeruv
