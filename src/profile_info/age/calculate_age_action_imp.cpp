#include "profile_info/age/calculate_age_action_imp.h"

#include <algorithm>
#include <utility>

#include "foundations/streams/log.h"

namespace zeruv {

namespace {

UDate toUDate(Instant instant)
{
    return std::chrono::duration<double, std::milli>(instant.time_since_epoch()).count();
}

std::unique_ptr<icu::Calendar> inZone(const icu::Calendar& calendar, const icu::TimeZone& timeZone)
{
    std::unique_ptr<icu::Calendar> zoned(calendar.clone());
    if (zoned) zoned->setTimeZone(timeZone);
    return zoned;
}

// The whole years from `start` to `end` in `calendar`, as its fieldDifference() counts them: the
// most years that, added to `start`, do not pass `end` (going back, the fewest that do not fall
// short of it). fieldDifference() finds them by doubling and halving from zero, a dozen calendar
// computations; the difference of the two years is already right but for a step or two.
std::optional<int> yearsBetween(icu::Calendar& calendar, UDate start, UDate end)
{
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(start, status);
    const int32_t startYear = calendar.get(UCAL_EXTENDED_YEAR, status);
    calendar.setTime(end, status);
    const int32_t endYear = calendar.get(UCAL_EXTENDED_YEAR, status);
    if (U_FAILURE(status)) return std::nullopt;
    const auto reached = [&](int32_t years) {
        calendar.setTime(start, status);
        calendar.add(UCAL_YEAR, years, status);
        return calendar.getTime(status);
    };
    int32_t years = endYear - startYear;
    if (start <= end) {
        years = std::max(years, 0);
        while (years > 0 && reached(years) > end && U_SUCCESS(status)) --years;
        while (reached(years + 1) <= end && U_SUCCESS(status)) ++years;
    } else {
        years = std::min(years, 0);
        while (years < 0 && reached(years) < end && U_SUCCESS(status)) ++years;
        while (reached(years - 1) >= end && U_SUCCESS(status)) --years;
    }
    if (U_FAILURE(status)) return std::nullopt;
    return years;
}

} // namespace

CalculateAgeActionImp::CalculateAgeActionImp(std::shared_ptr<const ClockProtocol> clock, const icu::Calendar& calendar,
                                             const icu::TimeZone& timeZone)
    : clock_(std::move(clock)), calendar_(calendar.clone()), zoned_(inZone(calendar, timeZone))
{}

std::optional<int> CalculateAgeActionImp::operator()(Instant birthdate) const
{
    const std::lock_guard lock(mutex_);
    UErrorCode status = U_ZERO_ERROR;
    std::optional<UDate> today;
    if (calendar_ && zoned_) {
        // 00:00 in the time zone of the date the calendar, in its own zone, gives now.
        calendar_->setTime(toUDate(clock_->now()), status);
        const int32_t year = calendar_->get(UCAL_YEAR, status);
        const int32_t month = calendar_->get(UCAL_MONTH, status);
        const int32_t day = calendar_->get(UCAL_DATE, status);
        zoned_->clear();
        zoned_->set(year, month, day);
        const UDate midnight = zoned_->getTime(status);
        if (U_SUCCESS(status)) today = midnight;
    }
    if (!today) {
        log(
            5, [] { return AnyLoggable{"Unable to adjust date for timezone"}; }, {},
            SourceLocation{"CalculateAgeAction", 30, "callAsFunction(birthdate:)"});
        return std::nullopt;
    }

    return yearsBetween(*calendar_, toUDate(birthdate), *today);
}

} // namespace zeruv
