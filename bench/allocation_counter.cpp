#include "allocation_counter.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <malloc.h>

// glibc's own allocator, under the names it exports for programs that put their own malloc in front.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace zeruv::bench {

namespace {

struct Counting {
    bool active = false;
    AllocationTally tally;
};

// Trivially constructed, so malloc may use it at any point of a thread's life.
constinit thread_local Counting counting{};

void* counted(void* block, std::size_t size) noexcept
{
    if (block != nullptr && counting.active) {
        auto& tally = counting.tally;
        ++tally.allocations;
        tally.requestedBytes += size;
        tally.heldBytes += static_cast<std::int64_t>(malloc_usable_size(block));
        tally.peakHeldBytes = std::max(tally.peakHeldBytes, tally.heldBytes);
    }
    return block;
}

void uncounted(void* block) noexcept
{
    if (block != nullptr && counting.active)
        counting.tally.heldBytes -= static_cast<std::int64_t>(malloc_usable_size(block));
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

// Every allocation goes through these, C++'s operator new (which calls malloc) and C libraries'
// alike, so a figure counts what ICU or SQLite allocate on our behalf too.
extern "C" {

void* malloc(std::size_t size)
{
    return zeruv::bench::counted(__libc_malloc(size), size);
}

void* calloc(std::size_t count, std::size_t size)
{
    return zeruv::bench::counted(__libc_calloc(count, size), count * size);
}

void* realloc(void* block, std::size_t size)
{
    zeruv::bench::uncounted(block);
    return zeruv::bench::counted(__libc_realloc(block, size), size);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    return zeruv::bench::counted(__libc_memalign(alignment, size), size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    return memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size)
{
    void* aligned = memalign(alignment, size);
    if (aligned == nullptr) return ENOMEM;
    *block = aligned;
    return 0;
}

void free(void* block)
{
    zeruv::bench::uncounted(block);
    __libc_free(block);
}

} // extern "C"
