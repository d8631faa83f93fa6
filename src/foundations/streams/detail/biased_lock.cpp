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

// Every record ever made, so that one freed by its thread serves the next.
std::atomic<ThreadRecord*> records{nullptr};

// Hands the thread's record back when the thread ends.
struct RecordReturn {
    ~RecordReturn()
    {
        if (!currentThreadRecord) return;
        currentThreadRecord->inUse.store(false, std::memory_order_release);
        currentThreadRecord = nullptr;
    }
};

ThreadRecord* takeFreeRecord() noexcept
{
    for (ThreadRecord* r = records.load(std::memory_order_acquire); r != nullptr; r = r->next) {
        bool inUse = false;
        if (r->inUse.compare_exchange_strong(inUse, true, std::memory_order_acquire)) return r;
    }
    return nullptr;
}

} // namespace

ThreadRecord& acquireThreadRecord() noexcept
{
    thread_local RecordReturn giveBack;
    static_cast<void>(giveBack);
    ThreadRecord* record = takeFreeRecord();
    if (!record) {
        // Never freed: a lock may point at it for good.
        record = new ThreadRecord;
        record->next = records.load(std::memory_order_relaxed);
        while (!records.compare_exchange_weak(record->next, record, std::memory_order_release,
                                              std::memory_order_relaxed)) {}
    }
    currentThreadRecord = record;
    return *record;
}

bool BiasedLock::claimOwnership(ThreadRecord& self) noexcept
{
    if (!expeditedBarrierAvailable()) return false;
    std::uintptr_t bias = 0;
    return bias_.compare_exchange_strong(bias, tag(self), std::memory_order_relaxed);
}

void BiasedLock::lockShared() noexcept
{
    const ThreadRecord& self = thisThreadRecord();
    mutex_.lock();
    const std::uintptr_t bias = bias_.load(std::memory_order_relaxed);
    if ((bias & revokedBit) == 0) revoke(bias);
    if (lastSharedUser_ == &self) {
        if (sharedRun_ < rebiasAfter) ++sharedRun_;
    } else {
        lastSharedUser_ = &self;
        sharedRun_ = 1;
    }
}

void BiasedLock::unlockShared() noexcept
{
    // Only the mutex's holder and the old owner's finished work can be in the way, and the bias
    // was revoked, so the old owner starts nothing new; the new owner starts with the lock released.
    if (sharedRun_ >= rebiasAfter && (ownerState_ == nullptr || ownerState_->load(std::memory_order_acquire) == 0) &&
        expeditedBarrierAvailable()) {
        sharedRun_ = 0;
        bias_.store(tag(thisThreadRecord()), std::memory_order_seq_cst);
    }
    mutex_.unlock();
}

void BiasedLock::revoke(std::uintptr_t bias) noexcept
{
    bias_.store(bias | revokedBit, std::memory_order_seq_cst);
    if (bias == 0) return;
    syscall(SYS_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0);
    // The owner's critical sections are short and never call out, so this wait is brief.
    const auto* owner = reinterpret_cast<const ThreadRecord*>(bias);
    while (owner->holding.load(std::memory_order_acquire) == this) std::this_thread::yield();
}

} // namespace zeruv::detail
