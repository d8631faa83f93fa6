#include "foundations/streams/log.h"

#include <cstdio>

namespace zeruv {

namespace {

void writeToStandardError(const LogEntry& entry)
{
    std::string line = "[" + std::to_string(entry.level) + "] " + entry.message;
    for (const auto& [key, value] : entry.properties) line += " " + key + "=" + value;
    line += " (" + entry.source.file + ":" + std::to_string(entry.source.line) + " " + entry.source.function + ")\n";
    std::fputs(line.c_str(), stderr);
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
