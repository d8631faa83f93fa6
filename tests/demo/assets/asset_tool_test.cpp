/*
 * Runs the built asset tool as a separate process through the shell, with its manifest and output
 * in a folder named after this process. The tests check the exit code, the standard error text and
 * what appears on disk. A good manifest gives 0. A bad or unreadable manifest, or wrong arguments,
 * give 2. An output path the tool cannot make gives 1.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

struct ToolRun {
    int exitCode = -1;
    std::string errors;
};

// The tool as the build runs it, in a folder of its own.
class AssetTool : public ::testing::Test {
protected:
    // The process id keeps concurrent test processes apart. Any leftover folder from an earlier
    // run is removed first.
    AssetTool() : folder_(std::filesystem::temp_directory_path() / ("zeruv-asset-tool-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~AssetTool() override
    {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path manifest(const std::string& text) const
    {
        const auto path = folder_ / "assets.json";
        std::ofstream(path) << text;
        return path;
    }

    ToolRun run(const std::string& arguments) const
    {
        const auto errors = folder_ / "errors.txt";
        // Standard output is discarded and standard error goes to errors.txt, which is read back.
        // A run ended by a signal reports -1.
        const std::string command =
            "'" ZERUV_DEMO_ASSET_TOOL "' " + arguments + " > /dev/null 2> '" + errors.string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(errors);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    }

    static std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

    std::filesystem::path folder_;
};

TEST_F(AssetTool, MakesTheFilesOfAGoodManifest)
{
    const auto path = manifest(R"({"covers": [{"file": "covers/a.png", "hue": 10}]})");
    const ToolRun result = run(quoted(path) + " " + quoted(folder_ / "out"));
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(std::filesystem::exists(folder_ / "out/covers/a.png"));
}

TEST_F(AssetTool, RefusesABadManifestNamingFileAndPlace)
{
    const auto path = manifest(R"({"covers": [{"file": "covers/a.png", "hue": 400}]})");
    const ToolRun result = run(quoted(path) + " " + quoted(folder_ / "out"));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.errors, HasSubstr(path.string() + ": /covers/0/hue: expected an integer from 0 to 359"));
    // A refused manifest leaves no output folder behind.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out"));
}

TEST_F(AssetTool, RefusesAManifestItCannotRead)
{
    const ToolRun result = run(quoted(folder_ / "missing.json") + " " + quoted(folder_ / "out"));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.errors, HasSubstr("missing.json: cannot read"));
}

TEST_F(AssetTool, ShowsItsUsageWhenCalledWrongly)
{
    const ToolRun result = run("");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.errors, HasSubstr("usage:"));
}

TEST_F(AssetTool, FailsWhenItCannotWrite)
{
    const auto path = manifest(R"({"covers": [{"file": "covers/a.png", "hue": 10}]})");
    // A plain file takes the output folder's path, so the tool cannot create it.
    std::ofstream(folder_ / "out") << "a file where the folder should be";
    const ToolRun result = run(quoted(path) + " " + quoted(folder_ / "out"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, HasSubstr("cannot make"));
}

} // namespace
