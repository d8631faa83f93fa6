#pragma once

#include <map>
#include <ostream>
#include <string>

#include "result_collector.h"

namespace zeruv::bench {

// Prints every library figure beside its hand-written floor, their ratio, and whether each goal
// the library has set itself is met (PASS) or not (MISS). A missed goal is reported, not fatal.
void printSummary(std::ostream& out, const std::map<std::string, BenchmarkResult>& results);

} // namespace zeruv::bench
