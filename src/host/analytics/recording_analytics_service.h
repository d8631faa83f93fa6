#pragma once

#include <mutex>
#include <vector>

#include "host/analytics/analytics_service.h"
#include "host/analytics/recorded_analytics_event.h"

namespace zeruv {

// Keeps every event it is sent, in arrival order, for tests and the headless runner. Safe to use
// from several threads.
class RecordingAnalyticsService final : public AnalyticsService {
public:
    void send(const AnalyticsEvent& event) override;
    void send(const AnalyticsEvent& event, const AnalyticsProperties& properties) override;

    // Every event received so far, oldest first.
    std::vector<RecordedAnalyticsEvent> events() const;
    // The same, and the record starts empty again; nothing sent meanwhile is lost.
    std::vector<RecordedAnalyticsEvent> takeEvents();

private:
    void record(RecordedAnalyticsEvent event);

    mutable std::mutex mutex_;
    std::vector<RecordedAnalyticsEvent> events_;
};

} // namespace zeruv
