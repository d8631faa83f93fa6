#pragma once

#include <expected>
#include <string_view>

#include "cli/scenario/scenario.h"
#include "model_json/read_error.h"

namespace zeruv::cli {

// Reads a scenario file's text (see docs/scenario-format.md). On failure, says where and what was
// expected; the first problem in reading order is the one reported.
std::expected<Scenario, ReadError> parseScenario(std::string_view text);

} // namespace zeruv::cli
