#pragma once

#include <atomic>
#include <mutex>

namespace zeruv::detail {

// A mutex that costs no atomic read-modify-write while only one thread uses it.
//
// The first thread to lock becomes the owner and locks by publishing `ownerHeld_` with plain
// stores. When a second thread shows up it revokes the bias once: it raises `revoked_`, runs a
// process-wide memory barrier (membarrier) that pairs with the owner's compiler-only fence, and
// waits until the owner leaves a critical section it may be in. From then on everyone, the owner
// included, uses the mutex. Critical sections must be short and must never call out.
class BiasedLock {
public:
    void lock() noexcept;
    void unlock() noexcept;

private:
    bool tryFastLock(const void* self) noexcept;
    void slowLock() noexcept;

    std::atomic<const void*> owner_{nullptr};
    std::atomic<bool> ownerHeld_{false};
    std::atomic<bool> revoked_{false};
    std::mutex mutex_;
};

} // namespace zeruv::detail
