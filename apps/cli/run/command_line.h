#pragma once

#include <ostream>
#include <span>
#include <string>

namespace zeruv::cli {

// Exit statuses of profile-detail-cli.
enum ExitStatus : int {
    exitSuccess = 0,
    exitFailure = 1,          // unreadable files, a bad command line, a step with nothing to act on
    exitMalformedScenario = 2 // the scenario file is not what docs/scenario-format.md describes
};

// profile-detail-cli <scenario.json> [--out trace.jsonl]
// Runs the scenario and writes its trace to `out` (or the file after --out); problems go to `err`.
int runCommandLine(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

} // namespace zeruv::cli
