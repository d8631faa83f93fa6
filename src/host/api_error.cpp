/*
 * Formats an error as one line, e.g. "APIError 404: Not Found".
 */
#include "host/api_error.h"

namespace zeruv {

std::string describe(const APIError& error)
{
    return "APIError " + std::to_string(error.code) + ": " + error.description;
}

} // namespace zeruv
