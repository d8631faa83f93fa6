#pragma once

#include <cstdint>
#include <string_view>

namespace zeruv::demo {

// Numbers that follow from a name alone, the same on every machine and every run, so that each
// asset looks its own way and a rebuild draws it again byte for byte. (The standard library's
// distributions may differ between implementations; this does not.)
class SeededRandom {
public:
    explicit SeededRandom(std::string_view name);

    // A number in [low, high).
    double uniform(double low, double high);
    // One of 0 .. count-1.
    int index(int count);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace zeruv::demo
