#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/sqlite/sqlite_failure.h"

struct sqlite3_stmt;

namespace zeruv {

// A prepared SQL statement; finalised when destroyed. Used by one thread at a time.
class SqliteStatement {
public:
    // Binds `texts` to the statement's parameters, the first to ?1.
    SqliteResult<void> bind(std::initializer_list<std::string_view> texts);

    // Runs to the next row: true when there is one to read, false when the statement is done.
    SqliteResult<bool> step();

    // Columns of the current row, counted from 0; text is none for NULL.
    std::optional<std::string> text(int column) const;
    std::int64_t integer(int column) const;

private:
    friend class SqliteConnection;

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };

    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

    SqliteFailure failure(int code) const;

    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

} // namespace zeruv
