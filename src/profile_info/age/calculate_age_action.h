#pragma once

#include <chrono>
#include <optional>

namespace zeruv {

class CalculateAgeAction {
public:
    virtual ~CalculateAgeAction() = default;

    // Whole years from `birthdate` to the start of the viewer's today, or none when they cannot
    // be computed.
    virtual std::optional<int> operator()(std::chrono::system_clock::time_point birthdate) const = 0;
};

} // namespace zeruv
