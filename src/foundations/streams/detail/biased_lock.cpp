#include "foundations/streams/detail/biased_lock.h"

#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace zeruv::detail {

namespace {

// Distinct for every live thread, and cheaper to read than std::this_thread::get_id().
const void* threadTag() noexcept
{
    thread_local const char tag = 0;
    return &tag;
}

bool registerExpeditedBarrier() noexcept
{
    return syscall(SYS_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
}

// Without membarrier both sides fall back to real fences, which is correct but slower.
const bool hasExpeditedBarrier = registerExpeditedBarrier();

void lightFence() noexcept
{
    if (hasExpeditedBarrier)
        std::atomic_signal_fence(std::memory_order_seq_cst);
    else
        std::atomic_thread_fence(std::memory_order_seq_cst);
}

void heavyFence() noexcept
{
    if (hasExpeditedBarrier && syscall(SYS_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0) == 0)
        return;
    std::atomic_thread_fence(std::memory_order_seq_cst);
}

} // namespace

void BiasedLock::lock() noexcept
{
    const void* self = threadTag();
    const void* owner = owner_.load(std::memory_order_relaxed);
    if (owner == nullptr && owner_.compare_exchange_strong(owner, self, std::memory_order_relaxed))
        owner = self;
    if (owner == self && tryFastLock(self)) return;
    slowLock();
}

void BiasedLock::unlock() noexcept
{
    if (owner_.load(std::memory_order_relaxed) == threadTag() &&
        ownerHeld_.load(std::memory_order_relaxed)) {
        ownerHeld_.store(false, std::memory_order_release);
        return;
    }
    mutex_.unlock();
}

bool BiasedLock::tryFastLock(const void*) noexcept
{
    ownerHeld_.store(true, std::memory_order_relaxed);
    lightFence();
    if (!revoked_.load(std::memory_order_acquire)) return true;
    ownerHeld_.store(false, std::memory_order_release);
    return false;
}

void BiasedLock::slowLock() noexcept
{
    mutex_.lock();
    if (revoked_.load(std::memory_order_relaxed)) return;
    revoked_.store(true, std::memory_order_relaxed);
    heavyFence();
    // The owner's critical sections are short and never call out, so this wait is brief.
    while (ownerHeld_.load(std::memory_order_acquire)) std::this_thread::yield();
}

} // namespace zeruv::detail
