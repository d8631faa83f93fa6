/*
 * Holds the invariant check that every fuzz target calls and the single fuzzer entry point. The
 * entry point silences logging once, then passes each input to the target's testOneInput as text.
 */
#include "support/fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "foundations/streams/log.h"

namespace zeruv::fuzz {

void expect(bool holds, std::string_view what)
{
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    // Aborting turns a broken invariant into a crash that the fuzzer keeps and the replay reports.
    std::abort();
}

} // namespace zeruv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the discarding sink is installed on the first input and stays for the whole run.
    static const zeruv::ScopedLogSink discarding([](const zeruv::LogEntry&) {});
    // An empty input becomes a default view, without using `data`.
    zeruv::fuzz::testOneInput(size == 0 ? std::string_view()
                                        : std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
