/*
 * Turns the command line into an exit status: reads the options, reads and parses the scenario,
 * opens the trace output and runs the scenario. Only a scenario that will not parse gives
 * exitMalformedScenario; every other problem is written to `err` with exitFailure.
 */
#include "cli/run/command_line.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "cli/run/scenario_runner.h"
#include "cli/scenario/scenario_parser.h"

namespace zeruv::cli {

namespace {

constexpr const char* usage = "usage: profile-detail-cli <scenario.json> [--out trace.jsonl]";

struct Options {
    std::string scenarioPath;
    std::optional<std::string> tracePath;
};

std::optional<Options> readOptions(std::span<const std::string> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // --out takes the next argument, whatever it looks like, and may appear once; one path not
        // starting with "-" is allowed. Anything else, such as a second path or a trailing --out,
        // rejects the whole line.
        if (arguments[i] == "--out" && i + 1 < arguments.size() && !options.tracePath) {
            options.tracePath = arguments[++i];
        } else if (!arguments[i].starts_with("-") && options.scenarioPath.empty()) {
            options.scenarioPath = arguments[i];
        } else {
            return std::nullopt;
        }
    }
    if (options.scenarioPath.empty()) return std::nullopt;
    return options;
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // Only a read error counts as failure; reaching the end of the file does not.
    if (file.bad()) return std::nullopt;
    return text.str();
}

} // namespace

int runCommandLine(std::span<const std::string> arguments, std::ostream& out, std::ostream& err)
{
    const auto options = readOptions(arguments);
    if (!options) {
        err << usage << '\n';
        return exitFailure;
    }
    const auto text = readFile(options->scenarioPath);
    if (!text) {
        err << options->scenarioPath << ": cannot read the file\n";
        return exitFailure;
    }
    const auto scenario = parseScenario(*text);
    if (!scenario) {
        err << options->scenarioPath << ": " << describe(scenario.error()) << '\n';
        return exitMalformedScenario;
    }
    std::ofstream traceFile;
    if (options->tracePath) {
        // An existing trace file is truncated.
        traceFile.open(*options->tracePath, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            err << *options->tracePath << ": cannot write the file\n";
            return exitFailure;
        }
    }
    // Without --out the trace goes to `out`.
    std::ostream& trace = options->tracePath ? traceFile : out;
    const auto run = runScenario(*scenario, trace);
    // Flushing first lets a buffered write error show in the check below, which comes after a
    // failed run's own report.
    trace.flush();
    if (!run) {
        err << options->scenarioPath << ": " << describe(run.error()) << '\n';
        return exitFailure;
    }
    if (!trace) {
        err << "the trace could not be written\n";
        return exitFailure;
    }
    return exitSuccess;
}

} // namespace zeruv::cli
