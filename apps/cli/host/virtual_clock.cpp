/*
 * Gives the host's time as `start` plus the main queue's virtual time, floored to Instant's tick.
 */
#include "cli/host/virtual_clock.h"

#include <utility>

namespace zeruv::cli {

VirtualClock::VirtualClock(Instant start, std::shared_ptr<const ManualMainQueue> queue)
    : start_(start), queue_(std::move(queue))
{}

Instant VirtualClock::now() const
{
    return start_ + std::chrono::floor<Instant::duration>(queue_->now());
}

} // namespace zeruv::cli
