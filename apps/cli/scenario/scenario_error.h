#pragma once

#include <optional>
#include <string>

namespace zeruv::cli {

// Where in the scenario text something went wrong, for syntax errors: 1-based line and column.
struct TextPosition {
    int line = 1;
    int column = 1;

    bool operator==(const TextPosition&) const = default;
};

// Why a scenario cannot be run. `place` is a JSON pointer ("/timeline/3/action"; "" is the whole
// document); syntax errors carry the text position instead.
struct ScenarioError {
    std::string place;
    std::string message;
    std::optional<TextPosition> position{};

    bool operator==(const ScenarioError&) const = default;
};

// One line for a person: "/timeline/3/action: unknown action ..." or "line 4, column 2: ...".
std::string describe(const ScenarioError& error);

} // namespace zeruv::cli
