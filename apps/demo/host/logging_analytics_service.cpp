/*
 * Formats each analytics event, with its properties if any, into one line and writes it to
 * standard error.
 */
#include "demo/host/logging_analytics_service.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace zeruv {

namespace {

// Events may come from any thread; one line at a time.
std::mutex outputMutex;

void writeLine(const AnalyticsEvent& event, const AnalyticsProperties* properties)
{
    // The line is built before locking, so the lock covers only the write.
    std::string line = "analytics: " + std::string(event.typeName()) + ' ' + event.json().dump();
    if (properties) line += ' ' + properties->dump();
    line += '\n';
    const std::lock_guard lock(outputMutex);
    std::fputs(line.c_str(), stderr);
}

} // namespace

void LoggingAnalyticsService::send(const AnalyticsEvent& event)
{
    writeLine(event, nullptr);
}

void LoggingAnalyticsService::send(const AnalyticsEvent& event, const AnalyticsProperties& properties)
{
    writeLine(event, &properties);
}

} // namespace zeruv
