/*
 * Turns a storage error into its log text, which is only its message; the kind is ignored.
 */
#include "host/storage/storage_error.h"

namespace zeruv {

std::string describe(const StorageError& error)
{
    return error.message;
}

} // namespace zeruv
