#pragma once

#include <nlohmann/json.hpp>

#include "host/domain/episode.h"
#include "host/domain/interest.h"
#include "host/domain/interests.h"
#include "host/domain/series.h"
#include "host/url.h"

namespace zeruv {

// The JSON form of the domain values the application stores on the device. Reading is strict
// about the fields it knows (a required field missing or of another type throws
// nlohmann::json::exception) and ignores fields it does not know, so newer writers stay readable.
// Optional fields may be absent or null.
//
//   Interest  {"id": string?, "name": string}
//   Interests {"maximumCount": integer?, "interests": [Interest]}
//   Episode   {"number": integer, "title": string?, "imageUrl": URL string?}
//   Series    {"episodes": [Episode], "title": string?}

void to_json(nlohmann::json& json, const Interest& interest);
void from_json(const nlohmann::json& json, Interest& interest);

void to_json(nlohmann::json& json, const Interests& interests);
void from_json(const nlohmann::json& json, Interests& interests);

void to_json(nlohmann::json& json, const Episode& episode);
void from_json(const nlohmann::json& json, Episode& episode);

void to_json(nlohmann::json& json, const Series& series);
void from_json(const nlohmann::json& json, Series& series);

} // namespace zeruv

// A URL is its text; it has no empty value to read into, hence a serializer of its own.
template <>
struct nlohmann::adl_serializer<zeruv::Url> {
    static void to_json(json& json, const zeruv::Url& url);
    static zeruv::Url from_json(const json& json);
};
