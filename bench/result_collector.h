#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace zeruv::bench {

// The figures of one benchmark: the median over repetitions when there are several.
struct BenchmarkResult {
    double nanosecondsPerIteration = 0;
    double allocations = 0;
    double requestedBytes = 0;
    double heldBytes = 0;
    double peakHeldBytes = 0;
};

// Prints runs as the console reporter does and keeps each benchmark's figures for the summary.
class ResultCollector final : public benchmark::ConsoleReporter {
public:
    // Plain text: the output is meant to be pasted into reports.
    ResultCollector() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    // By benchmark name; a benchmark that did not run (filtered out, failed) is absent.
    const std::map<std::string, BenchmarkResult>& results() const noexcept { return results_; }

private:
    std::map<std::string, BenchmarkResult> results_;
};

} // namespace zeruv::bench
