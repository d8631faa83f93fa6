/*
 * Prints a fixed table of rows, each naming a measured benchmark and its floor benchmark. For
 * every row it looks both names up in the collected results and prints their per-event times, the
 * ratio of measured to floor, the measured side's allocations and bytes, and a verdict for each
 * goal. Rows are built through againstFloor and its wrappers. Figures turns a row's two results
 * into the numbers that goals are checked against, and verdicts compares those numbers with the
 * limits.
 */
#include "summary_table.h"

#include <iomanip>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace zeruv::bench {

namespace {

// The figure a goal limits: time as a multiple of the floor's, allocations per event, or bytes
// passed to malloc.
enum class Measure { ratio, allocations, bytes };

struct Goal {
    Measure measure;
    // An upper bound. An allocations limit of 0 prints as "=" rather than "<=".
    double limit;
};

struct Row {
    std::string title;
    std::string measured; // the library or a peer
    std::string floor;
    // False where the time covers a whole batch of setup and is no per-event figure.
    bool timed;
    // An empty list prints "none set" in the goals column.
    std::vector<Goal> goals;
};

// A row comparing "<benchmark>/<side>" with "<benchmark>/floor"; the side is the library or a peer.
Row againstFloor(std::string title, const std::string& benchmark, const std::string& side, std::vector<Goal> goals)
{
    // For example, againstFloor(t, "fan_out", "qt", {}) compares "fan_out/qt" with
    // "fan_out/floor".
    return Row{std::move(title), benchmark + "/" + side, benchmark + "/floor", true, std::move(goals)};
}

Row libraryAgainstFloor(std::string title, const std::string& benchmark, std::vector<Goal> goals)
{
    return againstFloor(std::move(title), benchmark, "library", std::move(goals));
}

// Qt's signals and slots on the same workload, for comparison only.
Row qtAgainstFloor(std::string title, const std::string& benchmark)
{
    return againstFloor(std::move(title), benchmark, "qt", {});
}

// A row whose time covers a whole batch of setup: only its allocation counters mean something.
Row untimed(std::string title, const std::string& benchmark, std::vector<Goal> goals)
{
    Row row = libraryAgainstFloor(std::move(title), benchmark, std::move(goals));
    // The names stay library against floor, but the time columns and the ratio column print "-".
    row.timed = false;
    return row;
}

const std::vector<Row>& rows()
{
    // Send-path rows may take at most twice the floor's time and must allocate nothing. The vector
    // is read only while the static table is first built.
    const std::vector<Goal> sendPath{{Measure::ratio, 2.0}, {Measure::allocations, 0}};
    // Built once on the first call; every later call returns the same table.
    static const std::vector<Row> table{
        libraryAgainstFloor("subject -> sink", "subject_to_sink", sendPath),
        qtAgainstFloor("  Qt signal -> slot", "subject_to_sink"),
        libraryAgainstFloor("map, filterNil, removeDuplicates", "operator_chain", sendPath),
        libraryAgainstFloor("combineLatest of three", "combine_latest", sendPath),
        libraryAgainstFloor("one subject, eight sinks", "fan_out", sendPath),
        qtAgainstFloor("  Qt signal, eight slots", "fan_out"),
        libraryAgainstFloor("serialized", "serialized", sendPath),
        libraryAgainstFloor("subscribe then cancel", "subscription_churn",
                            {{Measure::ratio, 12.0}, {Measure::allocations, 2}}),
        qtAgainstFloor("  Qt connect then disconnect", "subscription_churn"),
        untimed("live subscription", "live_subscription", {{Measure::bytes, 100}}),
        untimed("live subscription, weak owner", "live_subscription_weak_owner", {}),
        againstFloor("subject -> sink after another thread", "subject_to_sink", "library_after_second_thread",
                     {{Measure::ratio, 6.0}, {Measure::allocations, 0}}),
        againstFloor("subject -> sink from two threads", "subject_to_sink", "library_from_two_threads", {}),
        againstFloor("serialized after another thread", "serialized", "library_after_second_thread", {}),
    };
    return table;
}

// The two results of a row; null where the benchmark did not run.
struct Figures {
    const BenchmarkResult* library;
    const BenchmarkResult* floor;

    std::optional<double> ratio() const
    {
        // With either result missing, or a floor time that is not positive, no ratio exists, so
        // nothing is divided by zero. For example, 30 ns against 15 ns gives 2.0, which meets
        // ratio<=2.
        if (!library || !floor || floor->nanosecondsPerIteration <= 0) return std::nullopt;
        return library->nanosecondsPerIteration / floor->nanosecondsPerIteration;
    }

    std::optional<double> measured(Measure measure) const
    {
        if (measure == Measure::ratio) return ratio();
        if (!library) return std::nullopt;
        // Counter goals read only the measured side's result. A bytes goal checks the requested
        // bytes, not the held bytes.
        return measure == Measure::allocations ? library->allocations : library->requestedBytes;
    }
};

const BenchmarkResult* find(const std::map<std::string, BenchmarkResult>& results, const std::string& name)
{
    const auto it = results.find(name);
    // Points into `results`, so the pointer is valid only while that map is unchanged.
    return it == results.end() ? nullptr : &it->second;
}

std::string fixed(std::optional<double> value, int decimals)
{
    // A missing figure prints as "-", and the column still pads to its width.
    if (!value) return "-";
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << *value;
    return text.str();
}

std::string describe(const Goal& goal)
{
    std::ostringstream text;
    switch (goal.measure) {
    case Measure::ratio:
        text << "ratio<=" << goal.limit;
        break;
    case Measure::allocations:
        // For example, a limit of 0 prints "allocations=0" and a limit of 2 prints
        // "allocations<=2".
        text << "allocations" << (goal.limit == 0 ? "=" : "<=") << goal.limit;
        break;
    case Measure::bytes:
        text << "bytes<=" << goal.limit;
        break;
    }
    return text.str();
}

std::string verdicts(const Row& row, const Figures& figures)
{
    // Averages of whole counts: allow for rounding, not for a real extra allocation.
    constexpr double tolerance = 1e-6;
    if (row.goals.empty()) return "none set";
    std::string text;
    for (const Goal& goal : row.goals) {
        const auto value = figures.measured(goal.measure);
        if (!text.empty()) text += ", ";
        // For example, against ratio<=2, a ratio of 2.0000004 passes, 2.1 is a MISS, and a missing
        // figure prints "n/a".
        text += describe(goal) + (!value ? " n/a" : *value <= goal.limit + tolerance ? " PASS" : " MISS");
    }
    return text;
}

} // namespace

void printSummary(std::ostream& out, const std::map<std::string, BenchmarkResult>& results)
{
    // These widths match the setw calls in each row below, so headings sit over their columns.
    out << '\n'
        << std::left << std::setw(38) << "name" << std::right << std::setw(10) << "ns/event" << std::setw(16)
        << "floor ns/event" << std::setw(8) << "ratio" << std::setw(13) << "allocations" << std::setw(19)
        << "bytes asked/held"
        << "  goals\n";
    for (const Row& row : rows()) {
        // For a Qt row, `library` holds the Qt result, because the row's measured name ends in
        // "/qt".
        const Figures figures{find(results, row.measured), find(results, row.floor)};
        const auto time = [&](const BenchmarkResult* result) -> std::optional<double> {
            // Untimed rows print no times, since their time covers a whole batch of setup.
            if (!row.timed || !result) return std::nullopt;
            return result->nanosecondsPerIteration;
        };
        const BenchmarkResult* library = figures.library;
        // Shown as requested/held, for example "48/0".
        const std::string bytes =
            library ? fixed(library->requestedBytes, 0) + "/" + fixed(library->heldBytes, 0) : "-";
        out << std::left << std::setw(38) << row.title << std::right << std::setw(10) << fixed(time(library), 2)
            << std::setw(16) << fixed(time(figures.floor), 2) << std::setw(8)
            << fixed(row.timed ? figures.ratio() : std::nullopt, 2) << std::setw(13)
            << fixed(library ? std::optional(library->allocations) : std::nullopt, 2) << std::setw(19) << bytes << "  "
            << verdicts(row, figures) << '\n';
    }
    // The footnote states what one event means for the rows where it is a subscription.
    out << "\nPer event; per subscription for \"subscribe then cancel\" and the \"live subscription\" rows.\n"
           "Median of the repetitions, CPU time. bytes asked: sizes passed to malloc (operator new included);\n"
           "held: usable sizes of the blocks still allocated afterwards.\n";
}

} // namespace zeruv::bench
