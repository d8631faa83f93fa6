/*
 * Tests TranslationTables::parse, which reads a JSON object of tables, each mapping keys to texts,
 * and TranslationTables::text, which looks a text up by table and key. Input that is not such an
 * object fails the whole parse. A member that is not a string, or a table that is not an object,
 * is left out with one log entry naming the source. A missing table or key gives nullopt, which is
 * distinct from an empty text.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/log.h"
#include "host/localization/translation_tables.h"

namespace zeruv {
namespace {

using ::testing::Contains;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::SizeIs;

TEST(TranslationTables, FindsTextsByTableAndKey)
{
    // The second argument names the source; the log entries carry it as "source".
    const auto tables = TranslationTables::parse(R"({
        "Localized": {"distance.milesAway": "%zd Meile(n) entfernt", "empty": ""},
        "Other": {"distance.milesAway": "elsewhere"}
    })",
                                                 "de.json");
    ASSERT_TRUE(tables.has_value());

    EXPECT_EQ(tables->text("Localized", "distance.milesAway"), "%zd Meile(n) entfernt");
    EXPECT_EQ(tables->text("Other", "distance.milesAway"), "elsewhere");
    EXPECT_EQ(tables->text("Localized", "empty"), "");
    EXPECT_EQ(tables->text("Localized", "distance.kilometersAway"), std::nullopt);
    EXPECT_EQ(tables->text("Missing", "distance.milesAway"), std::nullopt);
}

TEST(TranslationTables, RefusesInputThatIsNotAnObjectOfTables)
{
    // Empty input, truncated JSON, a trailing comma and the escaped-byte string are refused. So
    // are top levels other than an object: an array, a string and null.
    const char* inputs[] = {"", "{", R"({"Localized": {"a": "b"},})", "[]", R"("Localized")", "null", "\"\xFF\""};
    for (const char* input : inputs) {
        EXPECT_FALSE(TranslationTables::parse(input, "broken.json").has_value()) << input;
    }
}

TEST(TranslationTables, LeavesOutAndLogsWhatIsNotAText)
{
    const LogCapture capture;
    const auto tables = TranslationTables::parse(R"({
        "Localized": {"good": "gut", "number": 3, "list": ["a"], "nothing": null},
        "Broken": "not a table"
    })",
                                                 "de.json");
    ASSERT_TRUE(tables.has_value());
    EXPECT_EQ(tables->text("Localized", "good"), "gut");
    EXPECT_EQ(tables->text("Localized", "number"), std::nullopt);

    const auto entries = capture.entries();
    // Four entries: one for each of the three non-string values in Localized and one for the
    // Broken table that is not an object.
    EXPECT_THAT(entries, SizeIs(4));
    for (const auto& key : {"number", "list", "nothing"}) {
        EXPECT_THAT(entries, Contains(Field(&LogEntry::properties, Contains(Pair("key", key)))));
    }
    EXPECT_THAT(entries, Contains(Field(&LogEntry::properties, Contains(Pair("table", "Broken")))));
    for (const auto& entry : entries) {
        EXPECT_THAT(entry.properties, Contains(Pair("source", "de.json")));
    }
}

TEST(TranslationTables, ReadsCleanInputSilently)
{
    const LogCapture capture;
    // An empty table is valid and logs nothing.
    ASSERT_TRUE(TranslationTables::parse(R"({"Localized": {}})", "en.json").has_value());
    EXPECT_THAT(capture.entries(), IsEmpty());
}

} // namespace
} // namespace zeruv
