#include "profile_info/age/calculate_age_action_imp.h"

#include <utility>

#include "foundations/streams/log.h"

namespace zeruv {

namespace {

UDate toUDate(Instant instant)
{
    return std::chrono::duration<double, std::milli>(instant.time_since_epoch()).count();
}

// 00:00 in `timeZone` of the date `calendar` gives `now`, or none.
std::optional<UDate> startOfToday(const icu::Calendar& calendar, const icu::TimeZone& timeZone, UDate now)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> viewer(calendar.clone());
    if (!viewer) return std::nullopt;
    viewer->setTime(now, status);
    const int32_t year = viewer->get(UCAL_YEAR, status);
    const int32_t month = viewer->get(UCAL_MONTH, status);
    const int32_t day = viewer->get(UCAL_DATE, status);

    // The same calendar in `timeZone`, with only the date set: everything else at its start.
    viewer->setTimeZone(timeZone);
    viewer->clear();
    viewer->set(year, month, day);
    const UDate midnight = viewer->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return midnight;
}

} // namespace

CalculateAgeActionImp::CalculateAgeActionImp(std::shared_ptr<const ClockProtocol> clock, const icu::Calendar& calendar,
                                             const icu::TimeZone& timeZone)
    : clock_(std::move(clock)), calendar_(calendar.clone()), timeZone_(timeZone.clone())
{}

std::optional<int> CalculateAgeActionImp::operator()(Instant birthdate) const
{
    const auto today =
        calendar_ && timeZone_ ? startOfToday(*calendar_, *timeZone_, toUDate(clock_->now())) : std::nullopt;
    if (!today) {
        log(
            5, [] { return AnyLoggable{"Unable to adjust date for timezone"}; }, {},
            SourceLocation{"CalculateAgeAction", 30, "callAsFunction(birthdate:)"});
        return std::nullopt;
    }

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> counter(calendar_->clone());
    if (!counter) return std::nullopt;
    counter->setTime(toUDate(birthdate), status);
    const int32_t years = counter->fieldDifference(*today, UCAL_YEAR, status);
    if (U_FAILURE(status)) return std::nullopt;
    return years;
}

} // namespace zeruv
