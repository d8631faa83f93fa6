#include <atomic>
#include <functional>
#include <thread>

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
    const AnyCancellable subscription = subject.sink(Consume{});
    benchmark::DoNotOptimize(subject);
    measurePerEvent(state, [&](int value) { subject.send(value); });
}

// Another thread sends once before the timing, as when a subject is fed from a background thread
// now and then: the subject must be as fast again once this thread sends alone.
void streamsLibraryAfterSecondThread(benchmark::State& state)
{
    const PassthroughSubject<int> subject;
    const AnyCancellable subscription = subject.sink(Consume{});
    std::thread([&subject] { subject.send(0); }).join();
    benchmark::DoNotOptimize(subject);
    measurePerEvent(state, [&](int value) { subject.send(value); });
}

// Another thread keeps sending throughout the timing: the subject's lock is used from both threads
// at once, and the two share its cache lines.
void streamsLibraryFromTwoThreads(benchmark::State& state)
{
    const PassthroughSubject<int> subject;
    const AnyCancellable subscription = subject.sink(Consume{});
    std::atomic<bool> stop{false};
    std::thread other([&] {
        for (int value = 0; !stop.load(std::memory_order_relaxed); value = nextValue(value)) subject.send(value);
    });
    benchmark::DoNotOptimize(subject);
    measurePerEvent(state, [&](int value) { subject.send(value); });
    stop = true;
    other.join();
}

void handWrittenFloor(benchmark::State& state)
{
    std::function<void(int)> sink = Consume{};
    benchmark::DoNotOptimize(sink);
    measurePerEvent(state, [&](int value) { sink(value); });
}

BENCHMARK(streamsLibrary)->Name("subject_to_sink/library");
BENCHMARK(streamsLibraryAfterSecondThread)->Name("subject_to_sink/library_after_second_thread");
BENCHMARK(streamsLibraryFromTwoThreads)->Name("subject_to_sink/library_from_two_threads");
BENCHMARK_CAPTURE(measureEmitting, qt, 1)->Name("subject_to_sink/qt");
BENCHMARK(handWrittenFloor)->Name("subject_to_sink/floor");

} // namespace
} // namespace zeruv::bench
