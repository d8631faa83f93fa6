/*
 * Reads the device's wall clock, rounded down to the precision of Instant's duration.
 */
#pragma once

#include "host/clock_protocol.h"

namespace zeruv {

// The device's clock.
class SystemClock final : public ClockProtocol {
public:
    Instant now() const override { return std::chrono::floor<Instant::duration>(std::chrono::system_clock::now()); }
};

} // namespace zeruv
