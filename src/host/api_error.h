#pragma once

#include <string>

namespace zeruv {

// A failure reported by the backend: its HTTP-like status code and the server's message.
struct APIError {
    int code = 0;
    std::string description;

    bool operator==(const APIError&) const = default;
};

std::string describe(const APIError& error);

} // namespace zeruv
