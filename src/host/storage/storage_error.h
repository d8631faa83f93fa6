#pragma once

#include <string>

namespace zeruv {

// Why a store could not open its file as it is, or could not take a write.
struct StorageError {
    enum class Kind {
        unstorableValue, // the value has no JSON text (a string that is not UTF-8, a discarded value)
        readOnly,        // the store refuses writes: its file is open read-only
        notADatabase,    // the file exists but holds no database the store can read
        newerSchema,     // the file was written by a newer version of the store
        cannotOpen,      // the file could not be opened or created
        failed,          // the database failed the operation (I/O error, disk full, busy too long)
    };

    Kind kind = Kind::failed;
    std::string message; // in English, for logs; names the file or the key

    bool operator==(const StorageError&) const = default;
};

std::string describe(const StorageError& error);

} // namespace zeruv
