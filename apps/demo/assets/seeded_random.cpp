#include "demo/assets/seeded_random.h"

namespace zeruv::demo {

namespace {

// FNV-1a: a plain, well-spread hash of the name.
std::uint64_t hash(std::string_view name)
{
    std::uint64_t value = 14695981039346656037ULL;
    for (const char c : name) {
        value ^= static_cast<unsigned char>(c);
        value *= 1099511628211ULL;
    }
    return value;
}

} // namespace

SeededRandom::SeededRandom(std::string_view name) : state_(hash(name)) {}

// SplitMix64: small, fast and good enough for picking shapes and colours.
std::uint64_t SeededRandom::next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double SeededRandom::uniform(double low, double high)
{
    // The top 53 bits fill a double's mantissa exactly.
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return low + unit * (high - low);
}

int SeededRandom::index(int count)
{
    // The high bits, which the mixing spreads best.
    return static_cast<int>((next() >> 32) % static_cast<std::uint64_t>(count));
}

} // namespace zeruv::demo
