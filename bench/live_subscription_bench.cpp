#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "foundations/streams/passthrough_subject.h"
#include "workload.h"

namespace zeruv::bench {
namespace {

// Memory held per subscription while many are live. Only the counters matter here; the time
// covers subscribing and releasing them all.
constexpr int liveSubscriptions = 1000;

// Stands for the object a sink works for, held weakly by it.
struct Owner {};

void consumeFor(Owner&, int value)
{
    Consume{}(value);
}

// `subscribe(subject, owner)` returns an AnyCancellable.
template <class Subscribe>
void streamsLibrary(benchmark::State& state, Subscribe subscribe)
{
    const PassthroughSubject<int> subject;
    const auto owner = std::make_shared<Owner>();
    std::vector<AnyCancellable> subscriptions;
    subscriptions.reserve(liveSubscriptions);
    AllocationTally total;
    for (auto _ : state) {
        {
            AllocationScope counting;
            for (int i = 0; i < liveSubscriptions; ++i) subscriptions.push_back(subscribe(subject, owner));
            total += counting.tally();
        }
        subscriptions.clear();
    }
    reportAllocations(state, total, static_cast<double>(state.iterations()) * liveSubscriptions);
}

// `makeSink(owner)` returns a std::function<void(int)>; the floor keeps them in a vector.
template <class MakeSink>
void handWrittenFloor(benchmark::State& state, MakeSink makeSink)
{
    const auto owner = std::make_shared<Owner>();
    AllocationTally total;
    for (auto _ : state) {
        std::vector<std::function<void(int)>> sinks;
        AllocationScope counting;
        sinks.reserve(liveSubscriptions);
        for (int i = 0; i < liveSubscriptions; ++i) sinks.push_back(makeSink(owner));
        benchmark::DoNotOptimize(sinks);
        total += counting.tally();
    }
    reportAllocations(state, total, static_cast<double>(state.iterations()) * liveSubscriptions);
}

BENCHMARK_CAPTURE(streamsLibrary, plain, [](const PassthroughSubject<int>& subject, const std::shared_ptr<Owner>&) {
    return subject.sink(Consume{});
})->Name("live_subscription/library");
BENCHMARK_CAPTURE(handWrittenFloor, plain, [](const std::shared_ptr<Owner>&) {
    return std::function<void(int)>(Consume{});
})->Name("live_subscription/floor");

BENCHMARK_CAPTURE(streamsLibrary, owner,
                  [](const PassthroughSubject<int>& subject, const std::shared_ptr<Owner>& owner) {
                      return subject.sink(owner, consumeFor);
                  })
    ->Name("live_subscription_weak_owner/library");
BENCHMARK_CAPTURE(handWrittenFloor, owner, [](const std::shared_ptr<Owner>& owner) {
    return std::function<void(int)>([weak = std::weak_ptr<Owner>(owner)](int value) {
        if (const auto strong = weak.lock()) consumeFor(*strong, value);
    });
})->Name("live_subscription_weak_owner/floor");

} // namespace
} // namespace zeruv::bench
