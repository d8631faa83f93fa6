#pragma once

#include <optional>
#include <string>

#include "host/url.h"

namespace zeruv {

// One episode of an experiences series: its number in the series and what its card shows.
struct Episode {
    int number = 0;
    std::optional<std::string> title{};
    std::optional<Url> imageUrl{};

    bool operator==(const Episode&) const = default;
};

} // namespace zeruv
