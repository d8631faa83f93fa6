#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace zeruv {

// A value for a placeholder of a text: a whole number (for %d, %ld, %zd) or a text (for %@).
using FormatArgument = std::variant<std::int64_t, std::string>;

} // namespace zeruv
