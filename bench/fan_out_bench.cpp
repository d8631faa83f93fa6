/*
 * Measures one value sent to eight subscribers three ways: a library subject, a Qt signal with
 * eight direct connections, and a vector of std::function sinks as the floor.
 */
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundations/streams/passthrough_subject.h"
#include "per_event.h"
#include "qt_emitter.h"
#include "workload.h"

namespace zeruv::bench {
namespace {

constexpr int subscribers = 8;

void streamsLibrary(benchmark::State& state)
{
    const PassthroughSubject<int> subject;
    std::vector<AnyCancellable> subscriptions;
    subscriptions.reserve(subscribers);
    for (int i = 0; i < subscribers; ++i) subscriptions.push_back(subject.sink(Consume{}));
    benchmark::DoNotOptimize(subject);
    measurePerEvent(state, [&](int value) { subject.send(value); });
}

void handWrittenFloor(benchmark::State& state)
{
    // Eight copies of the same Consume sink, called in order for each event, form the lower bound
    // the other two are compared with.
    const std::vector<std::function<void(int)>> sinks(subscribers, Consume{});
    benchmark::DoNotOptimize(sinks);
    measurePerEvent(state, [&](int value) {
        for (const auto& sink : sinks) sink(value);
    });
}

BENCHMARK(streamsLibrary)->Name("fan_out/library");
BENCHMARK_CAPTURE(measureEmitting, qt, subscribers)->Name("fan_out/qt");
BENCHMARK(handWrittenFloor)->Name("fan_out/floor");

} // namespace
} // namespace zeruv::bench
