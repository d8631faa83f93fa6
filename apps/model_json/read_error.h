#pragma once

#include <optional>
#include <string>

namespace zeruv {

// Where in a JSON text something went wrong, for syntax errors: 1-based line and column.
struct TextPosition {
    int line = 1;
    int column = 1;

    bool operator==(const TextPosition&) const = default;
};

// Why a JSON document cannot be read. `place` is a JSON pointer ("/timeline/3/action"; "" is the
// whole document); syntax errors carry the text position instead.
struct ReadError {
    std::string place;
    std::string message;
    std::optional<TextPosition> position{};

    bool operator==(const ReadError&) const = default;
};

// The place for a person: "/timeline/3/action", "line 4, column 2", or "(document)".
std::string placeOf(const ReadError& error);

// One line for a person: "/timeline/3/action: unknown action ..." or "line 4, column 2: ...".
std::string describe(const ReadError& error);

} // namespace zeruv
