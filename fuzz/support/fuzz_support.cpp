#include "support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "foundations/streams/log.h"

namespace zeruv::fuzz {

std::string_view textOf(const std::uint8_t* data, std::size_t size)
{
    return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

void expect(bool holds, std::string_view what)
{
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void discardLogs()
{
    static const ScopedLogSink discarding([](const LogEntry&) {});
}

} // namespace zeruv::fuzz
