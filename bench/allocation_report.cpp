/*
 * Turns a tally into benchmark counters: each total is divided by `items`, but the peak is a
 * single high-water mark and is not divided.
 */
#include "allocation_counter.h"

namespace zeruv::bench {

void reportAllocations(benchmark::State& state, const AllocationTally& tally, double items)
{
    state.counters[allocationsCounter] = static_cast<double>(tally.allocations) / items;
    state.counters[requestedBytesCounter] = static_cast<double>(tally.requestedBytes) / items;
    state.counters[heldBytesCounter] = static_cast<double>(tally.heldBytes) / items;
    state.counters[peakHeldBytesCounter] = static_cast<double>(tally.peakHeldBytes);
}

} // namespace zeruv::bench
