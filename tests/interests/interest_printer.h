#pragma once

#include <ostream>

#include "host/domain/interest.h"

namespace zeruv {

// Readable test failures.
inline void PrintTo(const Interest& interest, std::ostream* out)
{
    *out << (interest.id ? *interest.id : std::string("(no id)")) << " \"" << interest.name << "\"";
}

} // namespace zeruv
