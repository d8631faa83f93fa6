#pragma once

#include <string>
#include <vector>

namespace zeruv {

// The stored keys of every remote switch the screen or its host reads, so a file cannot set a
// misspelt one that nothing would ever look at.
const std::vector<std::string>& knownSwitchKeys();

} // namespace zeruv
