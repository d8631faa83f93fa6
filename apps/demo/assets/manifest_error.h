#pragma once

#include <string>

namespace zeruv::demo {

// Why a manifest was refused. `place` is a JSON pointer ("/photos/2/hue"; "" is the whole
// document) or, for text that is no JSON, "line 3, column 7".
struct ManifestError {
    std::string place;
    std::string message;

    bool operator==(const ManifestError&) const = default;
};

// One line for a person: "/photos/2/hue: expected an integer from 0 to 359".
std::string describe(const ManifestError& error);

} // namespace zeruv::demo
