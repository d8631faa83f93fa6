/*
 * Tests LocalizeAgeActionImp, which hands a birth date to an age action and writes the age it
 * returns with a locale's number formatter. A stub age action returns a fixed optional age and
 * records every birth date it receives, so tests can check what was forwarded and that nothing is
 * asked when the date is missing. The last test wires in the real CalculateAgeActionImp with a
 * fixed clock and a calendar in a zone behind UTC, and checks the formatted age end to end.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/gregocal.h>

#include "fixed_clock.h"
#include "profile_info/age/calculate_age_action_imp.h"
#include "profile_info/age/localize_age_action_imp.h"

namespace zeruv {
namespace {

using testing::utc;

// Answers with a set age and remembers what it was asked.
class StubCalculateAge final : public CalculateAgeAction {
public:
    explicit StubCalculateAge(std::optional<int> age) : age_(age) {}

    std::optional<int> operator()(Instant birthdate) const override
    {
        // The calls are recorded before answering, so a test can inspect them even when the stub
        // returns no age.
        calls.push_back(birthdate);
        return age_;
    }

    // This is mutable because the override is const; it is public so tests can read it directly.
    mutable std::vector<Instant> calls;

private:
    std::optional<int> age_;
};

TEST(LocalizeAgeActionImp, WritesTheBareNumberInTheLocalesDigitsWithoutGrouping)
{
    struct Case {
        const char* locale;
        int age;
        std::string text;
    };
    // The cases cover zero, a negative age, and four- and five-digit ages that must appear without
    // grouping separators. They also cover the native digits of Arabic (Egypt) and Bengali
    // locales.
    const Case cases[] = {
        {"en_US", 25, "25"},           {"en_US", 0, "0"},
        {"en_US", -1, "-1"},           {"de_DE", 1234, "1234"},
        {"en_US", 10000, "10000"},     {"ar_EG", 25, "\u0662\u0665"},
        {"bn_BD", 25, "\u09E8\u09EB"}, {"bn_BD", 1234, "\u09E7\u09E8\u09E9\u09EA"},
    };
    for (const Case& c : cases) {
        // A new action is built for each case so that only that case's stub age and locale are in
        // play.
        const LocalizeAgeActionImp localizeAge(std::make_shared<StubCalculateAge>(c.age),
                                               NumberFormatter::shared(icu::Locale(c.locale)));
        EXPECT_EQ(localizeAge(utc(2000, 5, 10)), c.text) << c.locale << " " << c.age;
    }
}

TEST(LocalizeAgeActionImp, PassesTheBirthDateToTheAgeAction)
{
    const auto calculateAge = std::make_shared<StubCalculateAge>(25);
    const LocalizeAgeActionImp localizeAge(calculateAge, NumberFormatter::shared(icu::Locale("en_US")));

    // The text is discarded; only the stub's record of calls matters here.
    static_cast<void>(localizeAge(utc(2000, 5, 10)));

    EXPECT_EQ(calculateAge->calls, std::vector{utc(2000, 5, 10)});
}

TEST(LocalizeAgeActionImp, GivesNoTextWithoutABirthDateOrAnAge)
{
    const auto calculateAge = std::make_shared<StubCalculateAge>(25);
    const LocalizeAgeActionImp withAge(calculateAge, NumberFormatter::shared(icu::Locale("en_US")));
    // A missing birth date must give no text and must not reach the age action, which the empty
    // call record confirms.
    EXPECT_EQ(withAge(std::nullopt), std::nullopt);
    EXPECT_TRUE(calculateAge->calls.empty());

    const LocalizeAgeActionImp withoutAge(std::make_shared<StubCalculateAge>(std::nullopt),
                                          NumberFormatter::shared(icu::Locale("en_US")));
    // Even with a date, an age action that yields no age must give no text.
    EXPECT_EQ(withoutAge(utc(2000, 5, 10)), std::nullopt);
}

TEST(LocalizeAgeActionImp, ShowsTheAgeOfAnArabicViewerBehindUtc)
{
    UErrorCode status = U_ZERO_ERROR;
    // In the tz database, Etc/GMT+8 is eight hours behind UTC. The clock at 04:00 UTC on 10 May
    // 2026 is therefore 20:00 on 9 May for this viewer, the day before the birthday.
    const icu::GregorianCalendar calendar(icu::TimeZone::createTimeZone("Etc/GMT+8"), status);
    ASSERT_TRUE(U_SUCCESS(status));
    const auto calculateAge = std::make_shared<CalculateAgeActionImp>(
        std::make_shared<testing::FixedClock>(utc(2026, 5, 10, 4)), calendar, *icu::TimeZone::getGMT());
    const LocalizeAgeActionImp localizeAge(calculateAge, NumberFormatter::shared(icu::Locale("ar_EG")));

    // Counted on the UTC date the viewer would already be 26. The expected 25, in Arabic digits,
    // shows that the age follows the calendar's local date.
    EXPECT_EQ(localizeAge(utc(2000, 5, 10)), "\u0662\u0665");
}

} // namespace
} // namespace zeruv
