#pragma once

#include <optional>

#include <benchmark/benchmark.h>

namespace zeruv::bench {

// The end of every measured path, library and floor alike: it makes each delivered value
// observable, so the compiler cannot drop the work that produced it.
struct Consume {
    template <class T>
    void operator()(const T& value) const
    {
        benchmark::DoNotOptimize(value);
    }
};

// The values sent: a short cycle, so a counter never overflows however long a run lasts.
inline int nextValue(int value)
{
    return (value + 1) & 1023;
}

// The map step of the operator chain: drops every fourth value and halves the others, so the
// filter drops some values, the de-duplication others, and the rest reach the sink.
struct HalveOrDrop {
    std::optional<int> operator()(int value) const
    {
        if (value % 4 == 3) return std::nullopt;
        return value / 2;
    }
};

} // namespace zeruv::bench
