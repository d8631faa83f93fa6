#pragma once

#include <chrono>

#include "host/clock_protocol.h"

namespace zeruv::testing {

class FixedClock final : public ClockProtocol {
public:
    explicit FixedClock(std::chrono::system_clock::time_point now) : now_(now) {}

    std::chrono::system_clock::time_point now() const override { return now_; }

private:
    std::chrono::system_clock::time_point now_;
};

// An instant given as a UTC date and time of day.
inline std::chrono::system_clock::time_point utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                                                 int second = 0)
{
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} + hours{hour} +
           minutes{minute} + seconds{second};
}

} // namespace zeruv::testing
