/*
 * Keeps one process-wide log sink behind a mutex, writing to standard error by default.
 * ScopedLogSink swaps a sink in and back out, and LogCapture installs one that stores entries
 * under its own lock.
 */
#include "foundations/streams/log.h"

#include <cstdio>

namespace zeruv {

namespace {

void writeToStandardError(const LogEntry& entry)
{
    std::fprintf(stderr, "[%d] %s", entry.level, entry.message.c_str());
    for (const auto& [key, value] : entry.properties) std::fprintf(stderr, " %s=%s", key.c_str(), value.c_str());
    std::fprintf(stderr, " (%s:%d %s)\n", entry.source.file.c_str(), entry.source.line, entry.source.function.c_str());
}

std::mutex sinkMutex;
LogSink currentSink = writeToStandardError;

} // namespace

namespace detail {

bool logEnabled() noexcept
{
    std::lock_guard lock(sinkMutex);
    return static_cast<bool>(currentSink);
}

void writeLog(LogEntry entry)
{
    LogSink sink;
    {
        std::lock_guard lock(sinkMutex);
        sink = currentSink;
    }
    // The sink is copied under the lock and called without it, so a sink that logs again, or
    // installs a sink, does not lock sinkMutex a second time.
    if (sink) sink(entry);
}

} // namespace detail

ScopedLogSink::ScopedLogSink(LogSink sink)
{
    std::lock_guard lock(sinkMutex);
    previous_ = std::exchange(currentSink, std::move(sink));
}

ScopedLogSink::~ScopedLogSink()
{
    std::lock_guard lock(sinkMutex);
    // Restores the sink replaced at construction, so nested scopes must end in reverse order or a
    // stale sink comes back.
    currentSink = std::move(previous_);
}

LogCapture::LogCapture()
    : scope_([this](const LogEntry& entry) {
          std::lock_guard lock(mutex_);
          entries_.push_back(entry);
      })
{}

std::vector<LogEntry> LogCapture::entries() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

} // namespace zeruv
