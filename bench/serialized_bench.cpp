#include <functional>
#include <thread>

#include <benchmark/benchmark.h>

#include "foundations/streams/passthrough_subject.h"
#include "foundations/streams/serialized.h"
#include "per_event.h"
#include "workload.h"

namespace zeruv::bench {
namespace {

// With `secondThreadFirst`, another thread sends once before the timing, as when a subscriber is
// fed from several threads (what serialized() is for): the subject and the operator then take
// their turns under real mutexes for good.
void streamsLibrary(benchmark::State& state, bool secondThreadFirst)
{
    const PassthroughSubject<int> subject;
    const AnyCancellable subscription = subject.serialized().sink(Consume{});
    if (secondThreadFirst) std::thread([&subject] { subject.send(0); }).join();
    benchmark::DoNotOptimize(subject);
    measurePerEvent(state, [&](int value) { subject.send(value); });
}

// On one thread there is nothing to serialise: one std::function per stage, as in the operator chain.
void handWrittenFloor(benchmark::State& state)
{
    std::function<void(int)> sink = Consume{};
    std::function<void(int)> serialized = [&](int value) { sink(value); };
    benchmark::DoNotOptimize(sink);
    benchmark::DoNotOptimize(serialized);
    measurePerEvent(state, [&](int value) { serialized(value); });
}

BENCHMARK_CAPTURE(streamsLibrary, oneThread, false)->Name("serialized/library");
BENCHMARK_CAPTURE(streamsLibrary, afterSecondThread, true)->Name("serialized/library_after_second_thread");
BENCHMARK(handWrittenFloor)->Name("serialized/floor");

} // namespace
} // namespace zeruv::bench
