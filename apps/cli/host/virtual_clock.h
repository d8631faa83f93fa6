#pragma once

#include <chrono>
#include <memory>

#include "foundations/streams/manual_main_queue.h"
#include "host/clock_protocol.h"
#include "host/instant.h"

namespace zeruv::cli {

// The host's clock in a run: `start` at 0 ms, then as far on as the run's virtual time.
class VirtualClock final : public ClockProtocol {
public:
    VirtualClock(Instant start, std::shared_ptr<const ManualMainQueue> queue);

    Instant now() const override;

private:
    const Instant start_;
    const std::shared_ptr<const ManualMainQueue> queue_;
};

} // namespace zeruv::cli
