#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "result_collector.h"

namespace zeruv::bench {

using Summary = std::function<void(std::ostream&, const std::map<std::string, BenchmarkResult>&)>;

// The main of every benchmark program here: runs the benchmarks the command line selects, each
// repeated in shuffled order, in a process that has already started a second thread, prints them,
// then `summary` of their figures. Returns the exit code.
int runBenchmarks(int argc, char** argv, const Summary& summary);

} // namespace zeruv::bench
