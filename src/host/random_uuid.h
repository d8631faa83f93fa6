#pragma once

#include <string>

namespace zeruv {

// A new random (version 4) UUID in its standard text form: 36 characters, lower-case hexadecimal
// digits in groups of 8-4-4-4-12. Safe to call from any thread.
std::string randomUUID();

} // namespace zeruv
