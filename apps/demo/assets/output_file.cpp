/*
 * New content goes to a ".partial" file beside the target. commit compares its bytes with the
 * target's and renames it over the target only when they differ. The destructor removes any
 * scratch file still left.
 */
#include "demo/assets/output_file.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace zeruv::demo {

namespace {

std::optional<std::string> contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

OutputFile::OutputFile(std::filesystem::path target)
    : target_(std::move(target)), scratch_(target_.string() + ".partial")
{}

OutputFile::~OutputFile()
{
    std::error_code ignored;
    // After a successful rename the scratch file is gone, so a failed removal is expected and
    // ignored.
    std::filesystem::remove(scratch_, ignored);
}

std::expected<bool, std::string> OutputFile::commit()
{
    const auto written = contents(scratch_);
    if (!written) return std::unexpected("cannot read back " + scratch_.string());
    // A missing or unreadable target reads as nullopt, which never equals the scratch contents, so
    // such a target is always written.
    if (written == contents(target_)) return false;
    std::error_code error;
    std::filesystem::rename(scratch_, target_, error);
    if (error) return std::unexpected("cannot write " + target_.string() + ": " + error.message());
    return true;
}

} // namespace zeruv::demo
