#pragma once

#include <optional>
#include <string>

namespace zeruv {

// The shared profile, as the share's analytics describe it.
struct ProfileShareUser {
    std::optional<std::string> userID{};
    // Whether the shared profile zinged the viewer.
    bool didZing = false;
    // Whether the shared profile is travelling.
    bool recTraveling = false;

    bool operator==(const ProfileShareUser&) const = default;
};

} // namespace zeruv
