#pragma once

#include <optional>

namespace zeruv {

// The viewer, as the share's analytics describe them.
struct ProfileShareCurrentUser {
    // The viewer's recommendation blend, when they have one.
    std::optional<int> blend{};
    bool isTraveling = false;

    bool operator==(const ProfileShareCurrentUser&) const = default;
};

} // namespace zeruv
