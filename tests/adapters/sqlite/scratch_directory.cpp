#include "scratch_directory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace zeruv::testing {

ScratchDirectory::ScratchDirectory()
{
    // mkdtemp picks a name no other test, process or earlier run holds.
    std::string pattern = (std::filesystem::temp_directory_path() / "zeruv_storage_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder from " + pattern);
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace zeruv::testing
