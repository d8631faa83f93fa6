#pragma once

#include <string>

namespace zeruv::cli {

// A view the trace names by what it shows rather than by its type.
class TraceNamed {
public:
    virtual ~TraceNamed() = default;

    [[nodiscard]] virtual std::string traceName() const = 0;
};

} // namespace zeruv::cli
