/*
 * Helpers for the scenario tests: a minimal scenario to extend, a JSON Lines reader, and a
 * recursive subset matcher for trace events.
 */
#include "scenario_fixtures.h"

#include <sstream>

namespace zeruv::cli::fixtures {

nlohmann::json quietScenario()
{
    return nlohmann::json::parse(R"({
      "config": {
        "shareFrom": 0, "openFrom": 0, "isCurrentUserProfile": false, "shareProfile": true,
        "shouldUpdateUser": false, "isMysteryFanGame": false, "isPresentingMatch": false,
        "isSwipeableStarlistTeaser": false, "hideGamepad": false, "gamepadState": "enabled",
        "rewindAvailable": false, "rewindPseudoEnabled": false, "zingAvailable": false, "passButtonAvailable": true
      },
      "publications": [],
      "timeline": []
    })");
}

std::vector<nlohmann::json> jsonLines(const std::string& text)
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Blank lines, such as the edge newlines of a raw-string expectation, are skipped; any
        // other line that is not JSON makes parse throw.
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

bool containsFields(const nlohmann::json& actual, const nlohmann::json& expected)
{
    // Arrays and scalars must match exactly; only objects match by subset, so extra fields in
    // actual pass.
    if (!expected.is_object()) return actual == expected;
    if (!actual.is_object()) return false;
    for (const auto& [key, value] : expected.items()) {
        if (!actual.contains(key) || !containsFields(actual[key], value)) return false;
    }
    return true;
}

} // namespace zeruv::cli::fixtures
