#pragma once

#include "host/clock_protocol.h"

namespace zeruv {

// The device's clock.
class SystemClock final : public ClockProtocol {
public:
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
};

} // namespace zeruv
