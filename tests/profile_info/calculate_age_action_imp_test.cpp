/*
 * Checks CalculateAgeActionImp, which takes a clock, a calendar in the viewer's zone and a time
 * zone in which the birth instant is read. It counts whole years from the birth date up to the
 * start of the viewer's current day. age builds a fresh action per call so cases share nothing.
 * Later tests reuse one action, alter its inputs after construction, and make the calendar strict
 * so a missing midnight yields no age and one log entry.
 */
#include <memory>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/gregocal.h>

#include "fixed_clock.h"
#include "foundations/streams/log.h"
#include "profile_info/age/calculate_age_action_imp.h"

namespace zeruv {
namespace {

using testing::utc;

// EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function returning a
// value; the zone name is printed on failure.
std::unique_ptr<icu::Calendar> gregorianIn(const char* zone)
{
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createTimeZone(zone), status);
    EXPECT_TRUE(U_SUCCESS(status)) << zone;
    return calendar;
}

// calendarZone sets the viewer's day; timeZone is the zone the birth instant is read in.
std::optional<int> age(const char* calendarZone, const char* timeZone, Instant now, Instant birth)
{
    const auto calendar = gregorianIn(calendarZone);
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(timeZone));
    const CalculateAgeActionImp calculateAge(std::make_shared<testing::FixedClock>(now), *calendar, *zone);
    return calculateAge(birth);
}

struct Case {
    std::string name;
    const char* calendarZone;
    const char* timeZone;
    Instant now;
    Instant birth;
    int years;
};

TEST(CalculateAgeActionImp, CountsWholeYearsUpToTheStartOfTheViewersToday)
{
    // Born at noon on 10 May 2000 and viewed at 15:00 on 10 May 2026, the count runs to that day's
    // midnight, before the noon birth, giving 25; at 00:00:01 on 11 May it is 26. "Etc/GMT+8" is
    // eight hours behind UTC, so 04:00 UTC is still 9 May there. A 29 February birth counts on 28
    // February of a common year, and births after today give 0 or negative counts.
    const Case cases[] = {
        {"birthday at midnight counts", "UTC", "UTC", utc(2026, 5, 10, 15), utc(2000, 5, 10), 26},
        {"day before the birthday", "UTC", "UTC", utc(2026, 5, 10, 15), utc(2000, 5, 11), 25},
        {"born at noon, on the birthday", "UTC", "UTC", utc(2026, 5, 10, 15), utc(2000, 5, 10, 12), 25},
        {"born at noon, birthday's last second", "UTC", "UTC", utc(2026, 5, 10, 23, 59, 59), utc(2000, 5, 10, 12), 25},
        {"born at noon, the day after", "UTC", "UTC", utc(2026, 5, 11, 0, 0, 1), utc(2000, 5, 10, 12), 26},
        {"first second of the birthday", "UTC", "UTC", utc(2026, 5, 10, 0, 0, 1), utc(2000, 5, 10), 26},
        {"last second of the birthday", "UTC", "UTC", utc(2026, 5, 10, 23, 59, 59), utc(2000, 5, 10), 26},
        {"last second before the birthday", "UTC", "UTC", utc(2026, 5, 9, 23, 59, 59), utc(2000, 5, 10), 25},
        {"viewer at UTC-8, still the day before", "Etc/GMT+8", "UTC", utc(2026, 5, 10, 4), utc(2000, 5, 10), 25},
        {"viewer at UTC-8, on the birthday", "Etc/GMT+8", "UTC", utc(2026, 5, 10, 8), utc(2000, 5, 10), 26},
        {"viewer at UTC+14, already the birthday", "Pacific/Kiritimati", "UTC", utc(2026, 5, 9, 10), utc(2000, 5, 10),
         26},
        {"birth stored at midnight in Tokyo", "Asia/Tokyo", "Asia/Tokyo", utc(2026, 5, 9, 15, 30), utc(2000, 5, 9, 15),
         26},
        {"leap day, 27 February", "UTC", "UTC", utc(2026, 2, 27, 12), utc(2000, 2, 29), 25},
        {"leap day, 28 February of a common year", "UTC", "UTC", utc(2026, 2, 28, 12), utc(2000, 2, 29), 26},
        {"leap day, 1 March", "UTC", "UTC", utc(2026, 3, 1), utc(2000, 2, 29), 26},
        {"leap day, 28 February of a leap year", "UTC", "UTC", utc(2028, 2, 28, 12), utc(2000, 2, 29), 27},
        {"leap day, 29 February of a leap year", "UTC", "UTC", utc(2028, 2, 29, 12), utc(2000, 2, 29), 28},
        {"born before 1970", "UTC", "UTC", utc(2026, 5, 10, 15), utc(1950, 5, 10), 76},
        {"born before 1970, day before", "UTC", "UTC", utc(2026, 5, 10, 15), utc(1950, 5, 11), 75},
        // Beyond the years a nanosecond count in 64 bits reaches (1678 to 2262).
        {"born centuries back", "UTC", "UTC", utc(2026, 5, 10, 15), utc(1600, 5, 10), 426},
        {"born centuries back, day before", "UTC", "UTC", utc(2026, 5, 10, 15), utc(1600, 5, 11), 425},
        {"clock after 2262", "UTC", "UTC", utc(2300, 5, 10, 15), utc(2270, 5, 11), 29},
        {"clock in the last year", "Asia/Tokyo", "UTC", utc(9999, 12, 31, 12), utc(9950, 1, 1), 49},
        {"born later today", "UTC", "UTC", utc(2026, 5, 10, 15), utc(2026, 5, 10, 12), 0},
        {"born later this year", "UTC", "UTC", utc(2026, 5, 10, 15), utc(2026, 12, 1), 0},
        {"born a year and a half from now", "UTC", "UTC", utc(2026, 5, 10, 15), utc(2027, 11, 10), -1},
        {"born two years from today", "UTC", "UTC", utc(2026, 5, 10, 15), utc(2028, 5, 10), -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(age(c.calendarZone, c.timeZone, c.now, c.birth), c.years) << c.name;
    }
}

// One action reuses its calendars from call to call: nothing of one count may reach the next.
TEST(CalculateAgeActionImp, AnswersEveryCallAsAFreshActionWould)
{
    const Instant now = utc(2026, 5, 10, 4);
    const auto calendar = gregorianIn("Etc/GMT+8");
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("Asia/Tokyo"));
    const CalculateAgeActionImp calculateAge(std::make_shared<testing::FixedClock>(now), *calendar, *zone);

    // 15:00 UTC on 9 May is midnight on 10 May in Tokyo; mixing that with old, future and leap-day
    // births shows any state one call leaves in the reused calendars.
    for (const Instant birth : {utc(2000, 5, 9, 15), utc(1600, 5, 11), utc(2028, 5, 10), utc(2000, 2, 29),
                                utc(2000, 5, 8, 15), utc(2000, 5, 9, 15)}) {
        EXPECT_EQ(calculateAge(birth), age("Etc/GMT+8", "Asia/Tokyo", now, birth));
    }
}

TEST(CalculateAgeActionImp, KeepsItsOwnCopiesOfCalendarAndTimeZone)
{
    auto calendar = gregorianIn("UTC");
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("UTC"));
    const CalculateAgeActionImp calculateAge(std::make_shared<testing::FixedClock>(utc(2026, 5, 10, 4)), *calendar,
                                             *zone);

    // The caller's calendar and zone change and the calendar is destroyed after construction; the
    // kept UTC copies still give 26, where the GMT+8 calendar would give 25.
    calendar->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/GMT+8"));
    zone.reset(icu::TimeZone::createTimeZone("Etc/GMT-14"));
    calendar.reset();

    EXPECT_EQ(calculateAge(utc(2000, 5, 10)), 26);
}

TEST(CalculateAgeActionImp, LogsAndGivesNoAgeWhenTodaysMidnightDoesNotExist)
{
    // Clocks in São Paulo went from 23:59:59 to 01:00 on 4 November 2018; a strict calendar has no
    // midnight that day.
    auto calendar = gregorianIn("America/Sao_Paulo");
    // A strict calendar rejects a local time the zone skips instead of moving it forward.
    calendar->setLenient(false);
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("America/Sao_Paulo"));
    const CalculateAgeActionImp calculateAge(std::make_shared<testing::FixedClock>(utc(2018, 11, 4, 15)), *calendar,
                                             *zone);
    const LogCapture capture;

    // No age, and exactly one log entry with the given level, message and source.
    EXPECT_EQ(calculateAge(utc(2000, 5, 10)), std::nullopt);

    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].level, 5);
    EXPECT_EQ(entries[0].message, "Unable to adjust date for timezone");
    EXPECT_EQ(entries[0].source.file, "CalculateAgeAction");
    EXPECT_EQ(entries[0].source.line, 30);
    EXPECT_EQ(entries[0].source.function, "callAsFunction(birthdate:)");
}

} // namespace
} // namespace zeruv
