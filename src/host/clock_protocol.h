#pragma once

#include "host/instant.h"

namespace zeruv {

// The application's source of the current instant.
class ClockProtocol {
public:
    virtual ~ClockProtocol() = default;

    virtual Instant now() const = 0;
};

} // namespace zeruv
