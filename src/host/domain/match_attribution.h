#pragma once

#include <string>

namespace zeruv {

// How two users came to match (for example "top_picks"), as named by the backend.
struct MatchAttribution {
    std::string name;

    bool operator==(const MatchAttribution&) const = default;
};

} // namespace zeruv
