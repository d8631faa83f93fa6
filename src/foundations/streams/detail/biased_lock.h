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

// A mutex that costs no atomic read-modify-write while only one thread uses it.
//
// The first thread to lock becomes the owner and locks by publishing `ownerHeld_` with plain
// stores. When a second thread shows up it revokes the bias once: it raises `revoked_`, runs the
// process-wide barrier that pairs with the owner's compiler fence, and waits until the owner
// leaves a critical section it may be in. From then on everyone, the owner included, uses the
// mutex. Critical sections must be short and must never call out.
//
// Where the kernel offers no such barrier nobody becomes the owner: the lock is a plain mutex.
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
        if (owner_.load(std::memory_order_relaxed) == threadTag()) [[likely]]
            return tryFastLock();
        return claimOwnership() && tryFastLock();
    }
    void unlockAsOwner() noexcept { ownerHeld_.store(false, std::memory_order_release); }

    // The other way in: the mutex, revoking the bias first if it still holds.
    void lockShared() noexcept { slowLock(); }
    void unlockShared() noexcept { mutex_.unlock(); }

    // Publishes an owner-only value outside the lock so that a thread revoking the bias sees it,
    // or else the owner sees the revocation: true when the bias may be gone.
    template <class V>
    bool publishAsOwner(std::atomic<V>& target, V value) noexcept
    {
        publish(target, value);
        return revoked_.load(std::memory_order_seq_cst);
    }

private:
    // The owner's half of the handshake: the revoking thread's barrier makes this store and the
    // owner's next load of `revoked_` behave as if separated by a full fence.
    template <class V>
    static void publish(std::atomic<V>& target, V value) noexcept
    {
        target.store(value, std::memory_order_release);
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }

    bool tryFastLock() noexcept
    {
        publish(ownerHeld_, true);
        if (!revoked_.load(std::memory_order_seq_cst)) return true;
        ownerHeld_.store(false, std::memory_order_release);
        return false;
    }

    // Makes the calling thread the owner if there is none yet; true when it is the owner.
    bool claimOwnership() noexcept;
    void slowLock() noexcept;

    std::atomic<const void*> owner_{nullptr};
    std::atomic<bool> ownerHeld_{false};
    std::atomic<bool> revoked_{false};
    std::mutex mutex_;
};

// Holds a BiasedLock for its scope, remembering which way it took it so that unlocking is cheap.
class BiasedLockGuard {
public:
    explicit BiasedLockGuard(BiasedLock& lock) noexcept : lock_(lock), asOwner_(lock.tryLockAsOwner())
    {
        if (!asOwner_) lock_.lockShared();
    }
    ~BiasedLockGuard()
    {
        if (asOwner_)
            lock_.unlockAsOwner();
        else
            lock_.unlockShared();
    }
    BiasedLockGuard(const BiasedLockGuard&) = delete;
    BiasedLockGuard& operator=(const BiasedLockGuard&) = delete;

private:
    BiasedLock& lock_;
    const bool asOwner_;
};

} // namespace zeruv::detail
