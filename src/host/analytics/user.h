#pragma once

#include <string>

namespace zeruv {

// The signed-in user.
struct User {
    std::string id;

    bool operator==(const User&) const = default;
};

} // namespace zeruv
