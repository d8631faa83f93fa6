#pragma once

#include <string>
#include <vector>

namespace zeruv::testing {

// One ordered record of what fakes and observers saw, so tests can check the order across them.
struct Journal {
    std::vector<std::string> lines;

    void write(std::string line) { lines.push_back(std::move(line)); }
};

} // namespace zeruv::testing
