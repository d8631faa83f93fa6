/*
 * Times making one subscription and removing it again per event, three ways: the library's subject
 * with a sink that is then cancelled, a Qt connect and disconnect, and a hand-written floor that
 * pushes and pops one std::function in a vector. Nothing is sent, so only registration and removal
 * are timed.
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

void streamsLibrary(benchmark::State& state)
{
    const PassthroughSubject<int> subject;
    benchmark::DoNotOptimize(subject);
    measurePerEvent(state, [&](int) {
        // Observing the subscription keeps the compiler from dropping its construction. The
        // explicit cancel then puts the removal inside the timed event.
        const AnyCancellable subscription = subject.sink(Consume{});
        benchmark::DoNotOptimize(subscription);
        subscription.cancel();
    });
}

void qtSignals(benchmark::State& state)
{
    const QtEmitter emitter;
    const QObject context;
    // Each event connects a consumer and disconnects it at once, Qt's counterpart of subscribe
    // then cancel.
    measurePerEvent(state, [&](int) { QObject::disconnect(connectConsumer(emitter, context)); });
}

// Registering a callback in a list and taking it out again.
void handWrittenFloor(benchmark::State& state)
{
    std::vector<std::function<void(int)>> sinks;
    // With room for one element reserved, emplace_back never reallocates inside the timing. Only
    // constructing and destroying one std::function is measured.
    sinks.reserve(1);
    benchmark::DoNotOptimize(sinks);
    measurePerEvent(state, [&](int) {
        sinks.emplace_back(Consume{});
        benchmark::DoNotOptimize(sinks.back());
        sinks.pop_back();
    });
}

BENCHMARK(streamsLibrary)->Name("subscription_churn/library");
BENCHMARK(qtSignals)->Name("subscription_churn/qt");
BENCHMARK(handWrittenFloor)->Name("subscription_churn/floor");

} // namespace
} // namespace zeruv::bench
