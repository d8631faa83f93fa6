#pragma once

#include <expected>

#include "host/error.h"

namespace zeruv {

// A value or the failure that prevented it; what data managers publish.
template <class T>
using Result = std::expected<T, Error>;

} // namespace zeruv
