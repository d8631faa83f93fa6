/*
 * Times a map, filterNil, removeDuplicates chain built with the library against the same three
 * stages written as nested std::function calls. Each event goes through measurePerEvent.
 */
#include <functional>
#include <optional>

#include <benchmark/benchmark.h>

#include "foundations/streams/filter_nil.h"
#include "foundations/streams/map.h"
#include "foundations/streams/passthrough_subject.h"
#include "foundations/streams/remove_duplicates.h"
#include "per_event.h"
#include "workload.h"

namespace zeruv::bench {
namespace {

void streamsLibrary(benchmark::State& state)
{
    const PassthroughSubject<int> subject;
    const AnyCancellable subscription = subject.map(HalveOrDrop{}).filterNil().removeDuplicates().sink(Consume{});
    benchmark::DoNotOptimize(subject);
    measurePerEvent(state, [&](int value) { subject.send(value); });
}

// One std::function per stage, each calling the next, as hand-written callbacks would.
void handWrittenFloor(benchmark::State& state)
{
    std::function<void(int)> sink = Consume{};
    std::optional<int> last;
    std::function<void(int)> removeDuplicates = [&](int value) {
        // A value equal to the last one passed is dropped. An empty `last` never compares equal to
        // an int, so the first value always passes.
        if (last == value) return;
        last = value;
        sink(value);
    };
    std::function<void(const std::optional<int>&)> filterNil = [&](const std::optional<int>& value) {
        if (value) removeDuplicates(*value);
    };
    std::function<void(int)> map = [&](int value) { filterNil(HalveOrDrop{}(value)); };
    // Marking each stage keeps the optimizer from seeing through the std::function objects and
    // collapsing the chain, which would make the floor cheaper than real callbacks.
    benchmark::DoNotOptimize(sink);
    benchmark::DoNotOptimize(removeDuplicates);
    benchmark::DoNotOptimize(filterNil);
    benchmark::DoNotOptimize(map);
    measurePerEvent(state, [&](int value) { map(value); });
}

BENCHMARK(streamsLibrary)->Name("operator_chain/library");
BENCHMARK(handWrittenFloor)->Name("operator_chain/floor");

} // namespace
} // namespace zeruv::bench
