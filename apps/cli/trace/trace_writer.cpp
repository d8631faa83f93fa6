/*
 * Writes each trace event as one JSON line with "t" (clock time in milliseconds), "kind" and
 * "thread", followed by the event's own fields, which overwrite those three keys if they repeat
 * them. Only the stream write is locked, so lines from different threads never interleave.
 */
#include "cli/trace/trace_writer.h"

#include <cmath>
#include <utility>

namespace zeruv::cli {

namespace {

// Whole milliseconds as integers; timers at fractions of a millisecond keep microseconds.
nlohmann::ordered_json milliseconds(std::chrono::nanoseconds time)
{
    // 3,000,000 ns gives the integer 3; 1,234,567 ns rounds to 1235 µs and gives 1.235.
    if (time.count() % 1'000'000 == 0) return time.count() / 1'000'000;
    return std::round(static_cast<double>(time.count()) / 1'000.0) / 1'000.0;
}

} // namespace

TraceWriter::TraceWriter(std::ostream& out, Clock clock, IsMainThread isMainThread)
    : out_(&out), clock_(std::move(clock)), isMainThread_(std::move(isMainThread))
{}

void TraceWriter::write(std::string_view kind, const nlohmann::ordered_json& fields)
{
    // Writing does nothing when there is no stream.
    if (out_ == nullptr) return;
    nlohmann::ordered_json line = {
        {"t", milliseconds(clock_())},
        {"kind", kind},
        {"thread", isMainThread_() ? "main" : "background"},
    };
    // Fields that are not an object, such as null or an array, add nothing to the line.
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) line[key] = value;
    }
    const std::lock_guard lock(mutex_);
    *out_ << line.dump() << '\n';
}

} // namespace zeruv::cli
