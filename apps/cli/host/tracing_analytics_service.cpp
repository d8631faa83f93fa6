/*
 * Passes each event, with or without properties, to an embedded RecordingAnalyticsService, then
 * writes each event its takeEvents returns as one "analytics" trace line in the recorder's JSON
 * form.
 */
#include "cli/host/tracing_analytics_service.h"

namespace zeruv::cli {

TracingAnalyticsService::TracingAnalyticsService(TraceWriter& trace) : trace_(trace) {}

void TracingAnalyticsService::send(const AnalyticsEvent& event)
{
    recorder_.send(event);
    traceRecorded();
}

void TracingAnalyticsService::send(const AnalyticsEvent& event, const AnalyticsProperties& properties)
{
    recorder_.send(event, properties);
    traceRecorded();
}

// Runs after every send, so events reach the trace in the order they were sent.
void TracingAnalyticsService::traceRecorded()
{
    for (const auto& event : recorder_.takeEvents()) trace_.write("analytics", event.json());
}

} // namespace zeruv::cli
