#include "run_benchmarks.h"

#include <iostream>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

namespace zeruv::bench {

namespace {

// The machine is shared: several repetitions in shuffled order keep a burst of load elsewhere
// from landing on one side of a pair. Flags given on the command line come later and win.
std::vector<char*> withDefaults(int argc, char** argv)
{
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregatesOnly[] = "--benchmark_display_aggregates_only=true";
    std::vector<char*> args{argv[0], repetitions, interleave, aggregatesOnly};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}

// The C and C++ runtimes skip atomic operations (in mutexes, shared_ptr counts, malloc) until a
// process starts its second thread, and never go back. Every real host has several threads, and
// some benchmarks here start one; start one first so that every figure is taken in that state.
void becomeMultiThreaded()
{
    std::thread([] {}).join();
}

} // namespace

int runBenchmarks(int argc, char** argv, const Summary& summary)
{
    std::vector<char*> args = withDefaults(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    becomeMultiThreaded();
    ResultCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    summary(std::cout, collector.results());
    return 0;
}

} // namespace zeruv::bench
