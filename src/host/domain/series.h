#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/domain/episode.h"

namespace zeruv {

// An interactive series of episodes attached to a profile.
struct Series {
    std::vector<Episode> episodes{};
    std::optional<std::string> title{};

    bool operator==(const Series&) const = default;
};

} // namespace zeruv
