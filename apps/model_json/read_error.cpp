#include "model_json/read_error.h"

namespace zeruv {

std::string placeOf(const ReadError& error)
{
    if (error.position) {
        return "line " + std::to_string(error.position->line) + ", column " + std::to_string(error.position->column);
    }
    return error.place.empty() ? std::string("(document)") : error.place;
}

std::string describe(const ReadError& error)
{
    return placeOf(error) + ": " + error.message;
}

} // namespace zeruv
