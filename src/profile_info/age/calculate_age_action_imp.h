#pragma once

#include <memory>
#include <mutex>

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include "host/clock_protocol.h"
#include "host/instant.h"
#include "profile_info/age/calculate_age_action.h"

namespace zeruv {

// Ages that change at midnight in `timeZone` on the viewer's calendar date, whatever the time of
// day: the years are counted, in `calendar`, up to 00:00 in `timeZone` of the date that `calendar`
// (in its own zone) gives the current instant. Negative for a birth date after that midnight.
// A birthday of 29 February completes its year on 28 February in common years.
class CalculateAgeActionImp final : public CalculateAgeAction {
public:
    // Keeps copies of the calendar and the time zone.
    CalculateAgeActionImp(std::shared_ptr<const ClockProtocol> clock, const icu::Calendar& calendar,
                          const icu::TimeZone& timeZone);

    std::optional<int> operator()(Instant birthdate) const override;

private:
    const std::shared_ptr<const ClockProtocol> clock_;
    // Working copies, made once: a calendar's clone costs more than the whole count. Every call
    // sets all they read, under the mutex.
    mutable std::mutex mutex_;
    const std::unique_ptr<icu::Calendar> calendar_; // in its own zone
    const std::unique_ptr<icu::Calendar> zoned_;    // the same calendar in `timeZone`
};

} // namespace zeruv
