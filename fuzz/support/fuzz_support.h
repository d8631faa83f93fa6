#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What every fuzz target shares: the input as text, invariants that stop the run with a message,
// and a quiet log.
namespace zeruv::fuzz {

// The input's bytes as text, as readers of files and stored values receive it.
std::string_view textOf(const std::uint8_t* data, std::size_t size);

// Stops the run when `holds` is false: the fuzzer keeps the input as a crash, and the replay
// test fails on it. `what` names the broken invariant.
void expect(bool holds, std::string_view what);

// Sends log entries nowhere for the rest of the run. Every entry is still built, so the code
// that writes a rejected input into a message runs on every input too.
void discardLogs();

} // namespace zeruv::fuzz
