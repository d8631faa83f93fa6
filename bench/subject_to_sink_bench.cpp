#include <functional>
#include <thread>

#include <benchmark/benchmark.h>

#include "foundations/streams/passthrough_subject.h"
#include "per_event.h"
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

// Once a second thread has sent, the subject guards its list with a real mutex for good, as it
// does for subjects fed from background threads.
void streamsLibraryAfterSecondThread(benchmark::State& state)
{
    const PassthroughSubject<int> subject;
    const AnyCancellable subscription = subject.sink(Consume{});
    std::thread([&subject] { subject.send(0); }).join();
    benchmark::DoNotOptimize(subject);
    measurePerEvent(state, [&](int value) { subject.send(value); });
}

void handWrittenFloor(benchmark::State& state)
{
    std::function<void(int)> sink = Consume{};
    benchmark::DoNotOptimize(sink);
    measurePerEvent(state, [&](int value) { sink(value); });
}

BENCHMARK(streamsLibrary)->Name("subject_to_sink/library");
BENCHMARK(streamsLibraryAfterSecondThread)->Name("subject_to_sink/library_after_second_thread");
BENCHMARK(handWrittenFloor)->Name("subject_to_sink/floor");

} // namespace
} // namespace zeruv::bench
