#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundations/streams/passthrough_subject.h"
#include "per_event.h"
#include "workload.h"

namespace zeruv::bench {
namespace {

void streamsLibrary(benchmark::State& state)
{
    const PassthroughSubject<int> subject;
    benchmark::DoNotOptimize(subject);
    measurePerEvent(state, [&](int) {
        const AnyCancellable subscription = subject.sink(Consume{});
        benchmark::DoNotOptimize(subscription);
        subscription.cancel();
    });
}

// Registering a callback in a list and taking it out again.
void handWrittenFloor(benchmark::State& state)
{
    std::vector<std::function<void(int)>> sinks;
    sinks.reserve(1);
    benchmark::DoNotOptimize(sinks);
    measurePerEvent(state, [&](int) {
        sinks.emplace_back(Consume{});
        benchmark::DoNotOptimize(sinks.back());
        sinks.pop_back();
    });
}

BENCHMARK(streamsLibrary)->Name("subscription_churn/library");
BENCHMARK(handWrittenFloor)->Name("subscription_churn/floor");

} // namespace
} // namespace zeruv::bench
