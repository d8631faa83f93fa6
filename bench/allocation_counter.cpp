#include "allocation_counter.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace zeruv::bench {

namespace {

struct Counting {
    bool active = false;
    AllocationTally tally;
};

// Trivially constructed, so operator new may use it at any point of a thread's life.
constinit thread_local Counting counting{};

void release(void* block) noexcept
{
    if (block != nullptr && counting.active)
        counting.tally.heldBytes -= static_cast<std::int64_t>(malloc_usable_size(block));
    std::free(block);
}

} // namespace

AllocationScope::AllocationScope() noexcept
{
    counting = Counting{.active = true, .tally = {}};
}

AllocationScope::~AllocationScope()
{
    counting.active = false;
}

AllocationTally AllocationScope::tally() const noexcept
{
    return counting.tally;
}

} // namespace zeruv::bench

// Nothing else in this file allocates: once inlined into a caller that does, the compiler takes
// the free() below for a mismatch with that caller's new.
// The standard library routes its other unaligned forms of new and delete through these.
void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    if (zeruv::bench::counting.active) {
        auto& tally = zeruv::bench::counting.tally;
        ++tally.allocations;
        tally.requestedBytes += size;
        tally.heldBytes += static_cast<std::int64_t>(malloc_usable_size(block));
    }
    return block;
}

void operator delete(void* block) noexcept
{
    zeruv::bench::release(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    zeruv::bench::release(block);
}
