#pragma once

#include <functional>
#include <mutex>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

namespace zeruv {

// The text of a log entry; built only when somebody listens.
struct AnyLoggable {
    std::string description;
};

struct SourceLocation {
    std::string file;
    int line = 0;
    std::string function;

    static SourceLocation current(std::source_location where = std::source_location::current())
    {
        return {where.file_name(), static_cast<int>(where.line()), where.function_name()};
    }
};

using LogProperties = std::vector<std::pair<std::string, std::string>>;

struct LogEntry {
    int level = 0;
    std::string message;
    LogProperties properties;
    SourceLocation source;
};

using LogSink = std::function<void(const LogEntry&)>;

namespace detail {
bool logEnabled() noexcept;
void writeLog(LogEntry entry);
} // namespace detail

// Records an unexpected state: `level` (3 to 5; 5 for failures the caller survives), the message
// `makeItem()` builds, properties and where it happened. Without a sink installed, entries go to
// standard error.
template <class MakeItem>
void log(int level, MakeItem&& makeItem, LogProperties properties = {},
         SourceLocation source = SourceLocation::current())
{
    if (!detail::logEnabled()) return;
    detail::writeLog(
        LogEntry{level, std::forward<MakeItem>(makeItem)().description, std::move(properties), std::move(source)});
}

// Installs `sink` for its lifetime, restoring the previous one after.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink previous_;
};

// Collects every entry logged while it lives, from any thread (tests).
class LogCapture {
public:
    LogCapture();
    std::vector<LogEntry> entries() const;

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    ScopedLogSink scope_;
};

} // namespace zeruv
