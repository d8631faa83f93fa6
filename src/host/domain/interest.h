#pragma once

#include <optional>
#include <string>

namespace zeruv {

// Something a user is into, shown as a pill.
struct Interest {
    std::optional<std::string> id{};
    std::string name;

    bool operator==(const Interest&) const = default;
};

} // namespace zeruv
