#pragma once

#include <expected>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model_json/read_error.h"

namespace zeruv {

// How deep arrays and objects may nest. Readers copy and print values recursively; no file of
// ours comes near this, and a deeper one would only run the stack out.
inline constexpr int maxJsonDepth = 100;

// Reads a whole JSON text. Syntax errors, numbers out of a double's range and nesting deeper than
// `maxJsonDepth` are refused with the line and column where they are found.
std::expected<nlohmann::ordered_json, ReadError> parseJsonDocument(std::string_view text);

} // namespace zeruv
