#pragma once

#include <chrono>
#include <optional>

#include "host/instant.h"

namespace zeruv {

class CalculateAgeAction {
public:
    virtual ~CalculateAgeAction() = default;

    // Whole years from `birthdate` to the start of the viewer's today, or none when they cannot
    // be computed.
    virtual std::optional<int> operator()(Instant birthdate) const = 0;
};

} // namespace zeruv
