#pragma once

#include <optional>
#include <vector>

#include "host/domain/interest.h"

namespace zeruv {

// A user's interests as the application keeps them: how many the user may pick, then the picks.
struct Interests {
    std::optional<int> maximumCount{};
    std::vector<Interest> interests{};

    bool operator==(const Interests&) const = default;
};

} // namespace zeruv
