/*
 * Keeps one BenchmarkResult per benchmark, taken from the run that summarizes it, together with
 * the allocation counters reportAllocations sets. It then prints every run as the console reporter
 * does.
 */
#include "result_collector.h"

#include "allocation_counter.h"

namespace zeruv::bench {

namespace {

double counter(const benchmark::BenchmarkReporter::Run& run, const std::string& name)
{
    const auto it = run.counters.find(name);
    // A counter the benchmark never set reads as zero.
    return it == run.counters.end() ? 0.0 : it->second.value;
}

// CPU time rather than wall time: the machine is shared, and time spent descheduled is noise.
double nanosecondsPerIteration(const benchmark::BenchmarkReporter::Run& run)
{
    // Adjusted CPU time is in the run's time unit. Dividing by that unit's multiplier gives
    // seconds, and 1e9 turns seconds into nanoseconds: 2.5 in microseconds becomes 2.5e-6 s, then
    // 2500 ns.
    return run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

bool isSummary(const benchmark::BenchmarkReporter::Run& run)
{
    if (run.error_occurred) return false;
    // With repetitions, only the median aggregate counts. A run without repetitions stands for
    // itself.
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) return run.aggregate_name == "median";
    return run.repetitions <= 1;
}

} // namespace

void ResultCollector::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (!isSummary(run)) continue;
        results_[run.run_name.function_name] = BenchmarkResult{
            .nanosecondsPerIteration = nanosecondsPerIteration(run),
            .allocations = counter(run, allocationsCounter),
            .requestedBytes = counter(run, requestedBytesCounter),
            .heldBytes = counter(run, heldBytesCounter),
            .peakHeldBytes = counter(run, peakHeldBytesCounter),
        };
    }
    ConsoleReporter::ReportRuns(runs);
}

} // namespace zeruv::bench
