/*
 * Writes and reads the domain values' JSON, with the functions found by nlohmann-json through
 * argument-dependent lookup. Writers emit an optional field only when it is present. Readers first
 * require an object, take optional fields through getOptional and required ones through at, which
 * throws when the key is missing, and read integers through a checked int reader. Arrays of nested
 * values reuse these same functions through get of a vector.
 */
#include "host/domain/domain_json.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace zeruv {

namespace {

template <class T>
void putOptional(nlohmann::json& json, const char* key, const std::optional<T>& value)
{
    // An empty optional writes no key at all rather than null; the readers treat both the same
    // way.
    if (value) json[key] = *value;
}

template <class T>
T read(const nlohmann::json& json)
{
    // Every other type defers to nlohmann-json's own conversion; only int is specialised below.
    return json.get<T>();
}

// nlohmann-json reads a boolean or a fraction as an integer and wraps one out of range; a count or
// a number here is only ever a whole number that fits.
template <>
int read<int>(const nlohmann::json& json)
{
    if (!json.is_number_integer()) {
        throw nlohmann::json::type_error::create(
            302, std::string("type must be an integer, but is ") + json.type_name(), &json);
    }
    // An unsigned value is compared as uint64, so one above the int64 range is never read as
    // negative; a signed value is checked against both bounds. For example, 3000000000 fails and
    // -5 passes.
    const bool fits = json.is_number_unsigned() ? json.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                                : json.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                      json.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw nlohmann::json::out_of_range::create(406, "integer out of range", &json);
    // The value is known to fit by now, so the narrowing cast is exact.
    return static_cast<int>(json.get<std::int64_t>());
}

template <class T>
std::optional<T> getOptional(const nlohmann::json& json, const char* key)
{
    const auto found = json.find(key);
    // Null counts as absent, so {"title": null} reads as no title; a present value of the wrong
    // type still throws.
    if (found == json.end() || found->is_null()) return std::nullopt;
    return read<T>(*found);
}

// Only objects carry fields; anything else is refused the way a missing field is.
void requireObject(const nlohmann::json& json, const char* what)
{
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, std::string(what) + " must be an object", &json);
    }
}

} // namespace

void to_json(nlohmann::json& json, const Interest& interest)
{
    // Starts from an empty object so that the output holds exactly the keys written here.
    json = nlohmann::json::object();
    putOptional(json, "id", interest.id);
    json["name"] = interest.name;
}

void from_json(const nlohmann::json& json, Interest& interest)
{
    requireObject(json, "an interest");
    // The name goes through at, so a missing name throws out_of_range while a missing id only
    // leaves id empty.
    interest = Interest{.id = getOptional<std::string>(json, "id"), .name = json.at("name").get<std::string>()};
}

void to_json(nlohmann::json& json, const Interests& interests)
{
    json = nlohmann::json::object();
    putOptional(json, "maximumCount", interests.maximumCount);
    json["interests"] = interests.interests;
}

void from_json(const nlohmann::json& json, Interests& interests)
{
    requireObject(json, "interests");
    interests = Interests{.maximumCount = getOptional<int>(json, "maximumCount"),
                          .interests = json.at("interests").get<std::vector<Interest>>()};
}

void to_json(nlohmann::json& json, const Episode& episode)
{
    json = nlohmann::json::object();
    json["number"] = episode.number;
    putOptional(json, "title", episode.title);
    putOptional(json, "imageUrl", episode.imageUrl);
}

void from_json(const nlohmann::json& json, Episode& episode)
{
    requireObject(json, "an episode");
    // The number goes through read<int>, so 2.5 or true is refused instead of being truncated to
    // an integer.
    episode = Episode{.number = read<int>(json.at("number")),
                      .title = getOptional<std::string>(json, "title"),
                      .imageUrl = getOptional<Url>(json, "imageUrl")};
}

void to_json(nlohmann::json& json, const Series& series)
{
    json = nlohmann::json::object();
    json["episodes"] = series.episodes;
    putOptional(json, "title", series.title);
}

void from_json(const nlohmann::json& json, Series& series)
{
    requireObject(json, "a series");
    series = Series{.episodes = json.at("episodes").get<std::vector<Episode>>(),
                    .title = getOptional<std::string>(json, "title")};
}

} // namespace zeruv

void nlohmann::adl_serializer<zeruv::Url>::to_json(json& json, const zeruv::Url& url)
{
    json = url.text();
}

zeruv::Url nlohmann::adl_serializer<zeruv::Url>::from_json(const json& json)
{
    // get<std::string> throws type_error for a non-string; a string that Url::parse rejects throws
    // other_error 501.
    auto parsed = zeruv::Url::parse(json.get<std::string>());
    if (!parsed) throw json::other_error::create(501, "not an absolute URL", &json);
    return std::move(*parsed);
}
