#include "cli/host/virtual_clock.h"

#include <utility>

namespace zeruv::cli {

VirtualClock::VirtualClock(std::chrono::system_clock::time_point start, std::shared_ptr<const ManualMainQueue> queue)
    : start_(start), queue_(std::move(queue))
{}

std::chrono::system_clock::time_point VirtualClock::now() const
{
    return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(queue_->now());
}

} // namespace zeruv::cli
