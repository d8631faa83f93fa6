#pragma once

#include <string>

namespace zeruv {

// `"a", "b", "c"`: the choices a message offers.
template <class Names>
std::string quotedList(const Names& names)
{
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return list;
}

} // namespace zeruv
