#pragma once

#include <string_view>

// What every fuzz target shares. A target defines testOneInput(); the entry point the fuzzers and
// the replay main call, LLVMFuzzerTestOneInput, is defined once for all of them and hands it each
// input as text, as readers of files and stored values receive it, with the log sent nowhere.
// Log entries are still built, so the code that writes a rejected input into a message runs on
// every input too.
namespace zeruv::fuzz {

// Runs one input through the target's code and checks what comes back.
void testOneInput(std::string_view text);

// Stops the run when `holds` is false: the fuzzer keeps the input as a crash, and the replay
// test fails on it. `what` names the broken invariant.
void expect(bool holds, std::string_view what);

} // namespace zeruv::fuzz
