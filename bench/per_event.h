#pragma once

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "workload.h"

namespace zeruv::bench {

// The timed loop every library path and floor share: `event(value)` once per iteration with the
// values of nextValue(), counting the allocations made meanwhile.
template <class Event>
void measurePerEvent(benchmark::State& state, Event&& event)
{
    int value = 0;
    AllocationScope counting;
    for (auto _ : state) {
        event(value);
        value = nextValue(value);
    }
    reportAllocations(state, counting.tally(), static_cast<double>(state.iterations()));
}

} // namespace zeruv::bench
