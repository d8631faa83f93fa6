/*
 * Tests that the trace writer emits one JSON object per line, leading with time, kind and thread,
 * using a fixture-controlled clock and main-thread check.
 */
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "cli/trace/trace_writer.h"

namespace zeruv::cli {
namespace {

using namespace std::chrono_literals;

struct TraceWriterTest : ::testing::Test {
    std::ostringstream out;
    std::chrono::nanoseconds now{0};
    std::thread::id mainThread = std::this_thread::get_id();
    // The clock reads the fixture's now, so tests set time by assignment; main means the thread
    // that built the fixture.
    TraceWriter trace{out, [this] { return now; }, [this] { return std::this_thread::get_id() == mainThread; }};
};

TEST_F(TraceWriterTest, WritesOneObjectPerLineWithTimeKindAndThreadFirst)
{
    now = 150ms;
    trace.write("listener", {{"call", "didTapClose"}, {"index", 2}});
    // Expected as 16.667: t is milliseconds, rounded to three decimals.
    now = 16'666'667ns;
    trace.write("step");

    EXPECT_EQ(out.str(), "{\"t\":150,\"kind\":\"listener\",\"thread\":\"main\",\"call\":\"didTapClose\",\"index\":2}\n"
                         "{\"t\":16.667,\"kind\":\"step\",\"thread\":\"main\"}\n");
}

TEST_F(TraceWriterTest, NamesTheThreadAnEventHappenedOn)
{
    // Joining first ensures the write finished before output is read.
    std::thread([this] { trace.write("viewState"); }).join();

    EXPECT_EQ(out.str(), "{\"t\":0,\"kind\":\"viewState\",\"thread\":\"background\"}\n");
}

} // namespace
} // namespace zeruv::cli
