/*
 * Tests NumberFormatter::string across locales, both for a formatter built directly and for the
 * one NumberFormatter::shared hands out. It also checks that shared returns one instance per
 * locale. Expected texts carry no grouping separators, even for large numbers in locales that
 * group.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "host/localization/number_formatter.h"

namespace zeruv {
namespace {

TEST(NumberFormatter, WritesTheLocalesDigitsWithoutGrouping)
{
    struct Case {
        const char* locale;
        std::int64_t number;
        std::string text;
    };
    // Rows include zero, a negative, and the smallest int64, whose magnitude has no positive
    // int64. The @numbers=latn keyword overrides the digits a locale uses by default.
    const Case cases[] = {
        {"en_US", 25, "25"},
        {"en_US", 1234567, "1234567"},
        {"de_DE", 1234567, "1234567"},
        {"fr_FR", 10000, "10000"},
        {"en_IN", 10000000, "10000000"},
        {"en_US", 0, "0"},
        {"en_US", -3, "-3"},
        {"en_US", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"ar_EG", 25, "\u0662\u0665"},
        {"ar_EG", 2026, "\u0662\u0660\u0662\u0666"},
        {"bn_BD", 25, "\u09E8\u09EB"},
        {"bn_BD", 12345, "\u09E7\u09E8\u09E9\u09EA\u09EB"},
        {"fa_IR", 7, "\u06F7"},
        {"ar_EG@numbers=latn", 25, "25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatter(icu::Locale(c.locale)).string(c.number), c.text) << c.locale << " " << c.number;
        EXPECT_EQ(NumberFormatter::shared(icu::Locale(c.locale))->string(c.number), c.text)
            << "shared " << c.locale << " " << c.number;
    }
}

TEST(NumberFormatter, SharesOneFormatterPerLocale)
{
    const auto english = NumberFormatter::shared(icu::Locale("en_US"));
    // Compares pointers: an equal locale must yield the very same object, a different locale a
    // different one.
    EXPECT_EQ(NumberFormatter::shared(icu::Locale("en_US")), english);
    EXPECT_NE(NumberFormatter::shared(icu::Locale("en_GB")), english);
}

} // namespace
} // namespace zeruv
