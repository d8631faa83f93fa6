/*
 * Checks that log() records each entry's level, message, properties and source location into a
 * LogCapture, with the location defaulting to the caller's. It also checks that the message
 * builder is never called when the only sink is an empty LogSink.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundations/streams/log.h"

using namespace zeruv;

TEST(Log, RecordsLevelMessagePropertiesAndWhere)
{
    LogCapture capture;
    // No location is passed here, so the entry's source must point at this test file and carry a
    // positive line.
    log(5, [] { return AnyLoggable{"Unexpected - thing"}; }, {{"key", "value"}});
    log(
        4, [] { return AnyLoggable{"explicit"}; }, {}, SourceLocation{"Origin", 82, "go(_:)"});
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, 5);
    EXPECT_EQ(entries[0].message, "Unexpected - thing");
    EXPECT_EQ(entries[0].properties, (LogProperties{{"key", "value"}}));
    EXPECT_NE(entries[0].source.file.find("log_test.cpp"), std::string::npos);
    EXPECT_GT(entries[0].source.line, 0);
    EXPECT_EQ(entries[1].source.file, "Origin");
    EXPECT_EQ(entries[1].source.line, 82);
    EXPECT_EQ(entries[1].source.function, "go(_:)");
}

TEST(Log, BuildsTheItemOnlyWhenSomebodyListens)
{
    int built = 0;
    {
        ScopedLogSink silence{LogSink{}};
        log(3, [&] {
            ++built;
            return AnyLoggable{"x"};
        });
    }
    EXPECT_EQ(built, 0);
}
