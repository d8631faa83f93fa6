/*
 * Checks formatText, which fills printf-like placeholders in a text from a list of arguments and
 * writes numbers through a NumberFormatter for a locale. %d, %ld and %zd take a number, %@ takes
 * text, %n$ picks an argument by position, and %% stands for a literal percent. Accepted formats
 * are compared with the whole output. Refused ones are checked for the error's byte offset and a
 * substring of its reason. Each row streams its format as the failure message, so a failing row
 * can be found.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/localization/format_text.h"

namespace zeruv {
namespace {

using ::testing::HasSubstr;

// Wraps formatText with a formatter for the given locale, defaulting to en_US so that most rows
// need not name one.
std::expected<std::string, TextFormatError> format(std::string_view text, const std::vector<FormatArgument>& arguments,
                                                   const char* locale = "en_US")
{
    return formatText(text, arguments, NumberFormatter(icu::Locale(locale)));
}

struct Filled {
    std::string format;
    std::vector<FormatArgument> arguments;
    std::string text;
};

TEST(FormatText, FillsEveryPlaceholderForm)
{
    // Rows cover the empty text, text without placeholders, all three number lengths, and the
    // int64 maximum. They also cover sequential and positional text, one argument used twice, and
    // mixed positional text and number. The rest are %% escapes next to placeholders, non-ASCII
    // text around a number, and a text argument whose own percent signs are copied, not expanded.
    const Filled cases[] = {
        {"", {}, ""},
        {"less than a mile away", {}, "less than a mile away"},
        {"%zd kilometer(s) away", {std::int64_t{16}}, "16 kilometer(s) away"},
        {"%d", {std::int64_t{-42}}, "-42"},
        {"%ld", {std::int64_t{1234567}}, "1234567"},
        {"%ld", {std::numeric_limits<std::int64_t>::max()}, "9223372036854775807"},
        {"%@ and %@", {std::string("Ana"), std::string("Bo")}, "Ana and Bo"},
        {"%2$@ before %1$@", {std::string("Ana"), std::string("Bo")}, "Bo before Ana"},
        {"%1$zd, again %1$zd", {std::int64_t{7}}, "7, again 7"},
        {"%1$@ is %2$ld km away", {std::string("Ana"), std::int64_t{3}}, "Ana is 3 km away"},
        {"100%%", {}, "100%"},
        {"%%d stays", {}, "%d stays"},
        {"%%%d%%", {std::int64_t{5}}, "%5%"},
        {"\u00E0 %zd\u00A0km", {std::int64_t{2}}, "\u00E0 2\u00A0km"},
        {"%@", {std::string("50%% off, %d")}, "50%% off, %d"},
    };
    for (const Filled& c : cases) {
        // Comparing a std::expected with a string compares the contained value, and the comparison
        // fails if an error came back instead.
        EXPECT_EQ(format(c.format, c.arguments), c.text) << c.format;
    }
}

TEST(FormatText, WritesNumbersAsTheLocaleDoes)
{
    EXPECT_EQ(format("%zd km", {std::int64_t{16}}, "ar_EG"), "\u0661\u0666 km");
    EXPECT_EQ(format("%1$d", {std::int64_t{2026}}, "bn_BD"), "\u09E8\u09E6\u09E8\u09EC");
    // 12000 with no separator shows numbers are written without grouping, even where the locale
    // groups thousands.
    EXPECT_EQ(format("%d", {std::int64_t{12000}}, "de_DE"), "12000");
}

struct Refused {
    std::string format;
    std::vector<FormatArgument> arguments;
    std::size_t offset;
    std::string reason;
};

TEST(FormatText, RefusesFormatsThatDoNotFitTheirArguments)
{
    const std::int64_t one = 1;
    // Offsets are byte positions into the format. In "%zd and %zd" the second placeholder starts
    // at 8. In "%1$@ %@" the sequential one starts at 5. For "plain" and "%2$@" the
    // unused-argument error points at the end of the text, 5 and 4.
    const Refused cases[] = {
        {"%d", {}, 0, "without an argument"},
        {"%zd and %zd", {one}, 8, "without an argument"},
        {"%@ %@ %@ %@", {std::string("a")}, 3, "without an argument"},
        {"%3$@", {std::string("a"), std::string("b")}, 0, "without an argument"},
        {"%@", {one}, 0, "text argument"},
        {"%zd mile(s)", {std::string("1")}, 0, "number argument"},
        {"%2$d", {one, std::string("b")}, 0, "number argument"},
        {"%1$@ %@", {std::string("a"), std::string("b")}, 5, "mixed"},
        {"%@ %2$@", {std::string("a"), std::string("b")}, 3, "mixed"},
        {"%0$@", {std::string("a")}, 0, "count from 1"},
        {"%1234$@", {std::string("a")}, 0, "out of range"},
        {"plain", {one}, 5, "argument 1 is not used"},
        {"%2$@", {std::string("a"), std::string("b")}, 4, "argument 1 is not used"},
    };
    for (const Refused& c : cases) {
        const auto result = format(c.format, c.arguments);
        ASSERT_FALSE(result.has_value()) << c.format;
        EXPECT_EQ(result.error().offset, c.offset) << c.format;
        EXPECT_THAT(result.error().reason, HasSubstr(c.reason)) << c.format;
    }
}

TEST(FormatText, RefusesPlaceholdersItDoesNotKnow)
{
    struct Case {
        std::string format;
        std::size_t offset;
    };
    // Conversions it does not know, widths, flags, precision, the long-long and unsigned lengths,
    // malformed $ forms and a lone percent all fail at their percent sign. In "50 %" that sign is
    // at offset 3.
    const Case cases[] = {
        {"%s", 0},   {"%n", 0},   {"%f", 0},  {"%x", 0},  {"%lld", 0}, {"%zu", 0}, {"%5d", 0},  {"%-d", 0},
        {"%.2@", 0}, {"%1$s", 0}, {"%1$", 0}, {"%$d", 0}, {"% d", 0},  {"%", 0},   {"50 %", 3},
    };
    // An argument of each kind, so that only the placeholder itself can be at fault.
    const std::vector<FormatArgument> arguments{std::int64_t{1}};
    const std::vector<FormatArgument> textArgument{std::string("x")};
    for (const Case& c : cases) {
        // ASSERT_FALSE ends the test at the first accepted format, before error() would be called
        // on a result that holds a value.
        for (const auto* given : {&arguments, &textArgument}) {
            const auto result = format(c.format, *given);
            ASSERT_FALSE(result.has_value()) << c.format;
            EXPECT_EQ(result.error().offset, c.offset) << c.format;
            EXPECT_EQ(result.error().reason, "unsupported placeholder") << c.format;
        }
    }
}

} // namespace
} // namespace zeruv
