#pragma once

#include <expected>
#include <ostream>
#include <string>

#include "cli/scenario/scenario.h"

namespace zeruv::cli {

// Why a run stopped early: a step or publication of the scenario (`place`, a JSON pointer) acted
// on something the screen did not show at that moment.
struct RunFailure {
    std::string place;
    std::string message;
};

std::string describe(const RunFailure& failure);

// Builds one screen through the entry builder with a headless host, starts it at 0 ms and plays
// the scenario on a manual main queue in virtual time, draining the queue after every step; then
// ends the screen, releases it and reports the nodes still alive. The trace goes to `out`
// (docs/trace-format.md), also when the run fails.
std::expected<void, RunFailure> runScenario(const Scenario& scenario, std::ostream& out);

} // namespace zeruv::cli
