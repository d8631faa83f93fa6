/*
 * Compares combineLatest over three subjects with a floor of std::function callbacks and
 * optionals. Both are fed one value per event through measurePerEvent, handed to the inputs in
 * round-robin order.
 */
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>

#include <benchmark/benchmark.h>

#include "foundations/streams/combine_latest.h"
#include "foundations/streams/passthrough_subject.h"
#include "per_event.h"
#include "workload.h"

namespace zeruv::bench {
namespace {

using Triple = std::tuple<int, int, int>;

// Each event goes to the next input in turn.
std::size_t nextInput(std::size_t input)
{
    // Cycles 0, 1, 2, 0, …: from input 2 it wraps to 0.
    return input == 2 ? 0 : input + 1;
}

void streamsLibrary(benchmark::State& state)
{
    const std::array<PassthroughSubject<int>, 3> inputs;
    const AnyCancellable subscription = inputs[0].combineLatest(inputs[1], inputs[2]).sink(Consume{});
    // Every input gets a first value before timing starts. That way each timed event completes a
    // triple and reaches the sink, instead of the first two events stopping short.
    for (const auto& input : inputs) input.send(0);
    benchmark::DoNotOptimize(inputs);
    std::size_t input = 0;
    measurePerEvent(state, [&](int value) {
        inputs[input].send(value);
        input = nextInput(input);
    });
}

void handWrittenFloor(benchmark::State& state)
{
    std::function<void(Triple)> sink = Consume{};
    std::array<std::optional<int>, 3> latest;
    const auto store = [&](std::size_t index) {
        return [&, index](int value) {
            latest[index] = value;
            // Emits only once all three slots hold a value, matching combineLatest's wait for
            // every input.
            if (latest[0] && latest[1] && latest[2]) sink(Triple(*latest[0], *latest[1], *latest[2]));
        };
    };
    const std::array<std::function<void(int)>, 3> inputs{store(0), store(1), store(2)};
    for (const auto& input : inputs) input(0);
    benchmark::DoNotOptimize(sink);
    benchmark::DoNotOptimize(inputs);
    std::size_t input = 0;
    measurePerEvent(state, [&](int value) {
        inputs[input](value);
        input = nextInput(input);
    });
}

BENCHMARK(streamsLibrary)->Name("combine_latest/library");
BENCHMARK(handWrittenFloor)->Name("combine_latest/floor");

} // namespace
} // namespace zeruv::bench
