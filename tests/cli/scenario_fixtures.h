#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zeruv::cli::fixtures {

// A scenario that opens a stranger's profile with share button and action buttons, and does
// nothing: add publications and steps to it.
nlohmann::json quietScenario();

// Every non-empty line of a JSON Lines text, parsed.
std::vector<nlohmann::json> jsonLines(const std::string& text);

// True when every field of `expected` is in `actual` with the same value (recursively for objects).
bool containsFields(const nlohmann::json& actual, const nlohmann::json& expected);

} // namespace zeruv::cli::fixtures
