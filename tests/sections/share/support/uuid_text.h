#pragma once

#include <regex>
#include <string>

namespace zeruv::testing {

// Whether `text` is a random (version 4, RFC 4122 variant) UUID in its standard lower-case form.
inline bool isRandomUUIDText(const std::string& text)
{
    static const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    return std::regex_match(text, form);
}

} // namespace zeruv::testing
