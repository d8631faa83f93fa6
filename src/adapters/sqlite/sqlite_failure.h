#pragma once

#include <expected>
#include <string>

namespace zeruv {

// What SQLite said when a call failed: its result code and message.
struct SqliteFailure {
    int code = 0;
    std::string message;
};

template <class T>
using SqliteResult = std::expected<T, SqliteFailure>;

} // namespace zeruv
