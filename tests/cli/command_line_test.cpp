/*
 * Runs the command line entry point with captured output and error streams, on scenario files
 * written into a per-test temporary folder. A malformed scenario must exit with its own status and
 * name the JSON place of the problem. Every other failure exits with the general failure status. A
 * good run prints the trace as JSON lines to standard output, or to the file given after --out.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/run/command_line.h"
#include "scenario_fixtures.h"

namespace zeruv::cli {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct CommandLineTest : ::testing::Test {
    std::filesystem::path directory;
    std::ostringstream out;
    std::ostringstream err;

    // One folder per test: ctest runs the tests of this fixture side by side.
    void SetUp() override
    {
        // The test name keeps this folder apart from those of tests running at the same time.
        directory = std::filesystem::path(::testing::TempDir()) /
                    ("profile_detail_cli_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string write(const std::string& name, const std::string& text)
    {
        const auto path = directory / name;
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete when its path is returned.
        std::ofstream(path) << text;
        return path.string();
    }

    int runWith(std::vector<std::string> arguments) { return runCommandLine(arguments, out, err); }
};

// A quiet scenario with `change` applied at `place` (the field removed when `change` is null).
std::string quietScenarioWith(const std::string& place, const json& change)
{
    json scenario = fixtures::quietScenario();
    // The timeline becomes a short wait then a close tap, so "/timeline/1" points at the close
    // tap.
    scenario["timeline"] = json::parse(R"([{"action": "wait", "ms": 10}, {"action": "tapClose"}])");
    const json::json_pointer pointer(place);
    if (change.is_null()) {
        // A null change removes the pointer's last key from its parent object, which gives the
        // "missing" error.
        scenario[pointer.parent_pointer()].erase(pointer.back());
    } else {
        scenario[pointer] = change;
    }
    return scenario.dump(2);
}

TEST_F(CommandLineTest, RefusesMalformedScenariosNamingThePlace)
{
    struct Case {
        std::string name;
        std::string text;
        std::string where;
    };
    const Case cases[] = {
        {"syntax error", "{\n  \"config\": {\n    \"shareFrom\": 0,,\n", "line 3, column 20: syntax error"},
        {"wrong type", quietScenarioWith("/config/hideGamepad", "no"), "/config/hideGamepad: expected a boolean"},
        {"unknown action", quietScenarioWith("/timeline/1/action", "tapCloze"),
         "/timeline/1/action: unknown action \"tapCloze\""},
        {"missing field", quietScenarioWith("/config/gamepadState", nullptr), "/config/gamepadState: missing"},
    };
    for (const Case& c : cases) {
        // The streams are reused across cases, so each case starts them empty.
        out.str("");
        err.str("");
        const std::string path = write("scenario.json", c.text);

        EXPECT_EQ(runWith({path}), exitMalformedScenario) << c.name;
        // The message gives the file path first, then the place.
        EXPECT_THAT(err.str(), HasSubstr(path + ": " + c.where)) << c.name;
        EXPECT_THAT(out.str(), IsEmpty()) << c.name;
    }
}

TEST_F(CommandLineTest, WritesTheTraceToStandardOutputOrToTheFileAfterOut)
{
    const std::string scenario = write("scenario.json", quietScenarioWith("/host", {{"statusBarHeight", 20}}));

    EXPECT_EQ(runWith({scenario}), exitSuccess) << err.str();
    const auto printed = fixtures::jsonLines(out.str());
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front()["kind"], "flow");

    out.str("");
    const std::string tracePath = (directory / "trace.jsonl").string();
    // With --out nothing reaches standard output; the file must hold the same parsed lines.
    EXPECT_EQ(runWith({scenario, "--out", tracePath}), exitSuccess) << err.str();
    EXPECT_THAT(out.str(), IsEmpty());
    std::ostringstream written;
    written << std::ifstream(tracePath).rdbuf();
    EXPECT_EQ(fixtures::jsonLines(written.str()), printed);
}

TEST_F(CommandLineTest, FailsWithStatusOneForEverythingButAMalformedScenario)
{
    // The close tap becomes a share-link failure with no request pending: well-formed, but it
    // cannot run.
    const std::string impossible =
        write("impossible.json",
              quietScenarioWith("/timeline/1", {{"action", "shareLinkFails"}, {"code", 403}, {"description", "x"}}));
    const std::string missing = (directory / "missing.json").string();

    // err is never cleared here, so the substring checks search everything written so far.
    EXPECT_EQ(runWith({}), exitFailure);
    EXPECT_EQ(runWith({"--out"}), exitFailure);
    EXPECT_EQ(runWith({missing}), exitFailure);
    EXPECT_THAT(err.str(), HasSubstr(missing + ": cannot read"));
    EXPECT_EQ(runWith({impossible}), exitFailure);
    EXPECT_THAT(err.str(), HasSubstr("/timeline/1: no share-link request is waiting"));
}

TEST_F(CommandLineTest, RunsTheSampleScenarioToACleanEnd)
{
    EXPECT_EQ(runWith({ZERUV_SAMPLE_SCENARIO}), exitSuccess) << err.str();

    const auto trace = fixtures::jsonLines(out.str());
    ASSERT_FALSE(trace.empty());
    // The last trace line must report no live objects; its time is copied from the line itself, so
    // only the other fields are compared.
    EXPECT_EQ(trace.back(),
              (json{{"t", trace.back()["t"]}, {"kind", "leaks"}, {"thread", "main"}, {"alive", json::array()}}));
}

} // namespace
} // namespace zeruv::cli
