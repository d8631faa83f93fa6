/*
 * Records each event by taking its type name and JSON fields at send time, then appends it under
 * one mutex that the readers share.
 */
#include "host/analytics/recording_analytics_service.h"

#include <string>
#include <utility>

namespace zeruv {

void RecordingAnalyticsService::send(const AnalyticsEvent& event)
{
    // The name becomes an owned string, so the record does not depend on the event once send
    // returns.
    record({std::string(event.typeName()), event.json()});
}

void RecordingAnalyticsService::send(const AnalyticsEvent& event, const AnalyticsProperties& properties)
{
    record({std::string(event.typeName()), event.json(), properties});
}

std::vector<RecordedAnalyticsEvent> RecordingAnalyticsService::events() const
{
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<RecordedAnalyticsEvent> RecordingAnalyticsService::takeEvents()
{
    std::lock_guard lock(mutex_);
    // The vector is swapped for an empty one under the lock, so an event recorded meanwhile lands
    // in this batch or the next, never in neither.
    return std::exchange(events_, {});
}

void RecordingAnalyticsService::record(RecordedAnalyticsEvent event)
{
    // send() serialised the event already, so the lock covers only the append.
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

} // namespace zeruv
