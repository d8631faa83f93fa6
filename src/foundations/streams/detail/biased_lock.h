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
        if (!tryLockAsOwner()) slowLock();
    }

    void unlock() noexcept
    {
        if (owner_.load(std::memory_order_relaxed) == threadTag() && ownerHeld_.load(std::memory_order_relaxed)) {
            unlockAsOwner();
            return;
        }
        mutex_.unlock();
    }

    // The owner's fast path, for callers that keep owner-only state beside the lock: true when this
    // thread owns the lock, the bias still holds, and the lock is now held.
    bool tryLockAsOwner() noexcept
    {
        const void* self = threadTag();
        const void* owner = owner_.load(std::memory_order_relaxed);
        if (owner == nullptr && owner_.compare_exchange_strong(owner, self, std::memory_order_relaxed)) owner = self;
        return owner == self && tryFastLock();
    }
    void unlockAsOwner() noexcept { ownerHeld_.store(false, std::memory_order_release); }

    // Publishes an owner-only value outside the lock so that a thread revoking the bias sees it,
    // or else the owner sees the revocation: true when the bias may be gone.
    template <class V>
    bool publishAsOwner(std::atomic<V>& target, V value) noexcept
    {
        publish(target, value);
        return revoked_.load(std::memory_order_seq_cst);
    }

private:
    template <class V>
    static void publish(std::atomic<V>& target, V value) noexcept
    {
        if (expeditedBarrierAvailable) {
            target.store(value, std::memory_order_release);
            std::atomic_signal_fence(std::memory_order_seq_cst);
        } else {
            target.store(value, std::memory_order_seq_cst);
        }
    }

    bool tryFastLock() noexcept
    {
        publish(ownerHeld_, true);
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
