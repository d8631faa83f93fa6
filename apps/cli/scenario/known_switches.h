#pragma once

#include <string>
#include <vector>

namespace zeruv::cli {

// The stored keys of every remote switch the screen or its host reads, so a scenario cannot set
// a misspelt one that nothing would ever look at.
const std::vector<std::string>& knownSwitchKeys();

} // namespace zeruv::cli
