/*
 * Converts a rational media time to seconds; for example, value 3 over timescale 2 gives 1.5.
 */
#include "audio/player/media_time.h"

#include <limits>

namespace zeruv {

double MediaTime::seconds() const
{
    if (indefinite || timescale <= 0) return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(value) / static_cast<double>(timescale);
}

} // namespace zeruv
