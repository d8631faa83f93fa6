#pragma once

#include <algorithm>
#include <cstdint>

#include <benchmark/benchmark.h>

namespace zeruv::bench {

struct AllocationTally {
    std::uint64_t allocations = 0;
    // Sum of the sizes asked of malloc and its kin.
    std::uint64_t requestedBytes = 0;
    // Usable size of the blocks malloc handed out, minus that of the blocks freed.
    std::int64_t heldBytes = 0;
    // The most `heldBytes` reached.
    std::int64_t peakHeldBytes = 0;

    AllocationTally& operator+=(const AllocationTally& other) noexcept
    {
        allocations += other.allocations;
        requestedBytes += other.requestedBytes;
        peakHeldBytes = std::max(peakHeldBytes, heldBytes + other.peakHeldBytes);
        heldBytes += other.heldBytes;
        return *this;
    }
};

// Counts the allocations the current thread makes while the scope lives, C libraries' included.
// Scopes do not nest.
class AllocationScope {
public:
    AllocationScope() noexcept;
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

    AllocationTally tally() const noexcept;
};

// Names of the counters reportAllocations() sets.
inline constexpr const char* allocationsCounter = "allocs";
inline constexpr const char* requestedBytesCounter = "bytes";
inline constexpr const char* heldBytesCounter = "held_bytes";
inline constexpr const char* peakHeldBytesCounter = "peak_bytes";

// Publishes `tally` as the counters above, each divided by the number of `items` the benchmark
// handled in all its iterations but the peak, which is the most held at any one time.
void reportAllocations(benchmark::State& state, const AllocationTally& tally, double items);

} // namespace zeruv::bench
