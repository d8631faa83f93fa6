// Edge coverage for AFL++ from GCC's -fsanitize-coverage=trace-pc (its comparisons from trace-cmp
// go to AFL++'s runtime directly). AFL++'s GCC plugin does not
// load into this machine's GCC and its clang modes cannot compile our C++23, so GCC calls this
// function at the start of every basic block instead, and it counts the edge from the previous
// block in AFL++'s shared map, as AFL's own instrumentation does. The function itself must not be
// instrumented, or it would call itself.
#include <cstdint>

extern "C" {

// AFL++'s runtime (afl-compiler-rt.o): the coverage map and its size.
extern std::uint8_t* __afl_area_ptr;
extern std::uint32_t __afl_map_size;

__attribute__((no_sanitize_coverage, no_sanitize_address, no_sanitize_undefined)) void __sanitizer_cov_trace_pc()
{
    static thread_local std::uintptr_t previous = 0;
    // The return address identifies the block; the multiplication spreads nearby addresses over
    // the whole map.
    const auto block = static_cast<std::uintptr_t>(
        (reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) * 0x9E3779B97F4A7C15ULL) >> 32);
    ++__afl_area_ptr[(block ^ previous) & (__afl_map_size - 1)];
    previous = block >> 1;
}

// GCC's -fsanitize-coverage=trace-cmp also reports floating-point comparisons, which AFL++ does
// not log.
__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}
}
