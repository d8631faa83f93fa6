#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace zeruv::detail {

// What a thread shows the locks biased to it: the one it holds as owner right now, if any. Records
// are never freed, so a lock may keep pointing at one whose thread has gone; the next thread to
// start takes it over, and with it that lock's bias.
struct ThreadRecord {
    std::atomic<const void*> holding{nullptr};
    std::atomic<bool> inUse{true};
    ThreadRecord* next = nullptr;
};

// The calling thread's record, taken on its first use of a lock.
ThreadRecord& acquireThreadRecord() noexcept;

constinit inline thread_local ThreadRecord* currentThreadRecord = nullptr;

inline ThreadRecord& thisThreadRecord() noexcept
{
    ThreadRecord* record = currentThreadRecord;
    if (record) [[likely]]
        return *record;
    return acquireThreadRecord();
}

// A mutex that costs no atomic read-modify-write while one thread at a time uses it.
//
// The lock is biased to one thread, its owner, which locks by publishing the lock in its record
// with plain stores. Another thread revokes the bias: it marks `bias_` revoked, runs the
// process-wide barrier that pairs with the owner's compiler fence, and waits until the owner
// leaves a critical section it may be in. Then everyone uses the mutex. Once one thread has taken
// the mutex many times in a row with nobody else in between, it becomes the owner, so a lock that
// another thread touched once, or that changes hands now and then, is cheap again; a revocation
// costs about as much as a few hundred uses of the mutex, so that long run keeps it rare however
// the threads alternate. Critical sections must be short and must never call out.
//
// A thread holds one lock at a time as owner; any other lock it takes meanwhile it takes by the
// mutex. Where the kernel offers no such barrier nobody becomes the owner: the lock is a plain mutex.
class BiasedLock {
public:
    // `ownerState`, if given, counts work the owner keeps outside the lock (published with
    // publishAsOwner); the bias moves to another thread only while it is zero.
    explicit BiasedLock(const std::atomic<std::uint32_t>* ownerState = nullptr) noexcept : ownerState_(ownerState) {}

    void lock() noexcept
    {
        if (!tryLockAsOwner(thisThreadRecord())) lockShared();
    }

    void unlock() noexcept
    {
        ThreadRecord& self = thisThreadRecord();
        if (self.holding.load(std::memory_order_relaxed) == this)
            unlockAsOwner(self);
        else
            unlockShared();
    }

    // The owner's fast path, for callers that keep owner-only state beside the lock: true when
    // `self` (this thread's record) owns the lock, the bias still holds, and the lock is now held.
    bool tryLockAsOwner(ThreadRecord& self) noexcept
    {
        if (self.holding.load(std::memory_order_relaxed) != nullptr) [[unlikely]]
            return false;
        publish(self.holding, static_cast<const void*>(this));
        if (bias_.load(std::memory_order_seq_cst) == tag(self)) [[likely]]
            return true;
        self.holding.store(nullptr, std::memory_order_release);
        return claimOwnership(self) && tryLockAsOwner(self);
    }
    static void unlockAsOwner(ThreadRecord& self) noexcept { self.holding.store(nullptr, std::memory_order_release); }

    // The other way in: the mutex, revoking the bias first if it still holds.
    void lockShared() noexcept;
    void unlockShared() noexcept;

    // Publishes an owner-only value outside the lock so that a thread revoking the bias sees it,
    // or else the owner sees the revocation: true when the bias may be gone.
    template <class V>
    bool publishAsOwner(const ThreadRecord& self, std::atomic<V>& target, V value) noexcept
    {
        publish(target, value);
        return bias_.load(std::memory_order_seq_cst) != tag(self);
    }

private:
    static constexpr std::uintptr_t revokedBit = 1;
    // Uses of the mutex in a row by one thread after which it becomes the owner.
    static constexpr std::uint32_t rebiasAfter = 1024;

    static std::uintptr_t tag(const ThreadRecord& record) noexcept { return reinterpret_cast<std::uintptr_t>(&record); }

    // The owner's half of the handshake: the revoking thread's barrier makes this store and the
    // owner's next load of `bias_` behave as if separated by a full fence.
    template <class V>
    static void publish(std::atomic<V>& target, V value) noexcept
    {
        target.store(value, std::memory_order_release);
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }

    // Makes the calling thread the owner if there is none yet and there never was; true when it
    // just became the owner.
    bool claimOwnership(ThreadRecord& self) noexcept;
    void revoke(std::uintptr_t bias) noexcept;

    // The owner, or zero before the first, with `revokedBit` set once revoked.
    std::atomic<std::uintptr_t> bias_{0};
    const std::atomic<std::uint32_t>* ownerState_;
    std::mutex mutex_;
    // Guarded by the mutex: the thread that took it last and how many times in a row.
    const ThreadRecord* lastSharedUser_ = nullptr;
    std::uint32_t sharedRun_ = 0;
};

// Holds a BiasedLock for its scope, remembering which way it took it so that unlocking is cheap.
class BiasedLockGuard {
public:
    explicit BiasedLockGuard(BiasedLock& lock) noexcept
        : lock_(lock), self_(thisThreadRecord()), asOwner_(lock.tryLockAsOwner(self_))
    {
        if (!asOwner_) lock_.lockShared();
    }
    ~BiasedLockGuard()
    {
        if (asOwner_)
            BiasedLock::unlockAsOwner(self_);
        else
            lock_.unlockShared();
    }
    BiasedLockGuard(const BiasedLockGuard&) = delete;
    BiasedLockGuard& operator=(const BiasedLockGuard&) = delete;

private:
    BiasedLock& lock_;
    ThreadRecord& self_;
    const bool asOwner_;
};

} // namespace zeruv::detail
