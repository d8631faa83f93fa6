#pragma once

#include <chrono>

namespace zeruv {

// The application's source of the current instant.
class ClockProtocol {
public:
    virtual ~ClockProtocol() = default;

    virtual std::chrono::system_clock::time_point now() const = 0;
};

} // namespace zeruv
