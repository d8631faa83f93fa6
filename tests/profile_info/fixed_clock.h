#pragma once

#include <chrono>

#include "host/clock_protocol.h"
#include "host/instant.h"

namespace zeruv::testing {

class FixedClock final : public ClockProtocol {
public:
    explicit FixedClock(Instant now) : now_(now) {}

    Instant now() const override { return now_; }

private:
    Instant now_;
};

// An instant given as a UTC date and time of day.
inline Instant utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0)
{
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} + hours{hour} +
           minutes{minute} + seconds{second};
}

} // namespace zeruv::testing
