#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace zeruv::demo {

// A file written beside its target first and put in its place only when its bytes differ from
// the target's: an asset drawn again the same keeps its time stamp, so nothing that depends on it
// is rebuilt, and a half-written file never stands in the target's place. Whatever is not put in
// place is removed.
class OutputFile {
public:
    explicit OutputFile(std::filesystem::path target);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Where to write the new content.
    const std::filesystem::path& scratch() const noexcept { return scratch_; }

    // Puts the scratch file in the target's place if it differs; true when the target changed.
    std::expected<bool, std::string> commit();

private:
    std::filesystem::path target_;
    std::filesystem::path scratch_;
};

} // namespace zeruv::demo
