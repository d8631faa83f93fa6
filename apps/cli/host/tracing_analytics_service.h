#pragma once

#include "cli/trace/trace_writer.h"
#include "host/analytics/recording_analytics_service.h"

namespace zeruv::cli {

// Writes every analytics event to the trace the moment it is sent, in the recorded form.
class TracingAnalyticsService final : public AnalyticsService {
public:
    explicit TracingAnalyticsService(TraceWriter& trace);

    void send(const AnalyticsEvent& event) override;
    void send(const AnalyticsEvent& event, const AnalyticsProperties& properties) override;

private:
    void traceRecorded();

    TraceWriter& trace_;
    RecordingAnalyticsService recorder_;
};

} // namespace zeruv::cli
