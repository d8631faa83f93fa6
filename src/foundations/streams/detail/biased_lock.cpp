#include "foundations/streams/detail/biased_lock.h"

#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace zeruv::detail {

namespace {

bool registerExpeditedBarrier() noexcept
{
    return syscall(SYS_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
}

bool expeditedBarrierAvailable() noexcept
{
    static const bool available = registerExpeditedBarrier();
    return available;
}

} // namespace

bool BiasedLock::claimOwnership() noexcept
{
    if (!expeditedBarrierAvailable()) return false;
    const void* self = threadTag();
    const void* owner = nullptr;
    return owner_.compare_exchange_strong(owner, self, std::memory_order_relaxed) || owner == self;
}

void BiasedLock::slowLock() noexcept
{
    mutex_.lock();
    if (revoked_.load(std::memory_order_relaxed)) return;
    revoked_.store(true, std::memory_order_seq_cst);
    if (expeditedBarrierAvailable()) syscall(SYS_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0);
    // The owner's critical sections are short and never call out, so this wait is brief.
    while (ownerHeld_.load(std::memory_order_acquire)) std::this_thread::yield();
}

} // namespace zeruv::detail
