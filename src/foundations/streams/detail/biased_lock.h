#pragma once

#include <atomic>
#include <mutex>

namespace zeruv::detail {

// Distinct for every live thread, and cheaper to read than std::this_thread::get_id().
inline const void* threadTag() noexcept
{
    thread_local const char tag = 0;
    return &tag;
}

bool registerExpeditedBarrier() noexcept;

// With a process-wide expedited barrier (membarrier) the owner's side of the handshake below needs
// only a compiler fence; without it both sides use sequentially consistent accesses.
inline const bool expeditedBarrierAvailable = registerExpeditedBarrier();

// A mutex that costs no atomic read-modify-write while only one thread uses it.
//
// The first thread to lock becomes the owner and locks by publishing `ownerHeld_` with plain
// stores. When a second thread shows up it revokes the bias once: it raises `revoked_`, runs the
// process-wide barrier that pairs with the owner's compiler fence, and waits until the owner
// leaves a critical section it may be in. From then on everyone, the owner included, uses the
// mutex. Critical sections must be short and must never call out.
class BiasedLock {
public:
    void lock() noexcept
    {
        const void* self = threadTag();
        const void* owner = owner_.load(std::memory_order_relaxed);
        if (owner == nullptr && owner_.compare_exchange_strong(owner, self, std::memory_order_relaxed)) owner = self;
        if (owner == self && tryFastLock()) return;
        slowLock();
    }

    void unlock() noexcept
    {
        if (owner_.load(std::memory_order_relaxed) == threadTag() && ownerHeld_.load(std::memory_order_relaxed)) {
            ownerHeld_.store(false, std::memory_order_release);
            return;
        }
        mutex_.unlock();
    }

private:
    bool tryFastLock() noexcept
    {
        if (expeditedBarrierAvailable) {
            ownerHeld_.store(true, std::memory_order_relaxed);
            std::atomic_signal_fence(std::memory_order_seq_cst);
        } else {
            ownerHeld_.store(true, std::memory_order_seq_cst);
        }
        if (!revoked_.load(std::memory_order_seq_cst)) return true;
        ownerHeld_.store(false, std::memory_order_release);
        return false;
    }

    void slowLock() noexcept;

    std::atomic<const void*> owner_{nullptr};
    std::atomic<bool> ownerHeld_{false};
    std::atomic<bool> revoked_{false};
    std::mutex mutex_;
};

} // namespace zeruv::detail
