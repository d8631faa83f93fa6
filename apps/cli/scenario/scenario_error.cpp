/*
 * Turns a ScenarioError into one line, led by its text position when it has one, otherwise by its
 * JSON pointer.
 */
#include "cli/scenario/scenario_error.h"

namespace zeruv::cli {

std::string describe(const ScenarioError& error)
{
    if (error.position) {
        return "line " + std::to_string(error.position->line) + ", column " + std::to_string(error.position->column) +
               ": " + error.message;
    }
    return (error.place.empty() ? std::string("(document)") : error.place) + ": " + error.message;
}

} // namespace zeruv::cli
