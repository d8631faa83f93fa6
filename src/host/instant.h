#pragma once

#include <chrono>

namespace zeruv {

// A moment in UTC, to the millisecond, for any year a calendar computes. The standard clock's own
// time point counts nanoseconds in 64 bits and reaches only the years 1678 to 2262; birth dates
// and clocks given by a host must not overflow on the way to the calendar.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

} // namespace zeruv
