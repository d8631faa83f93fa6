/*
 * Runs the selected benchmarks, then hands their figures to printSummary.
 */
#include "run_benchmarks.h"
#include "summary_table.h"

int main(int argc, char** argv)
{
    return zeruv::bench::runBenchmarks(argc, argv, zeruv::bench::printSummary);
}
