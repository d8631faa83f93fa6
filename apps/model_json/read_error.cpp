#include "model_json/read_error.h"

#include <string_view>

namespace zeruv {

namespace {

// Keys may hold any character; a newline or an escape sequence in a message would garble the
// line it is printed on.
std::string printable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else {
            constexpr char hex[] = "0123456789ABCDEF";
            shown += "\\u00";
            shown += hex[byte >> 4];
            shown += hex[byte & 0xF];
        }
    }
    return shown;
}

} // namespace

std::string placeOf(const ReadError& error)
{
    if (error.position) {
        return "line " + std::to_string(error.position->line) + ", column " + std::to_string(error.position->column);
    }
    return error.place.empty() ? std::string("(document)") : printable(error.place);
}

std::string describe(const ReadError& error)
{
    return placeOf(error) + ": " + error.message;
}

} // namespace zeruv
