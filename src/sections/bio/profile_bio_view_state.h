#pragma once

#include <optional>
#include <string>

namespace zeruv {

// What the bio section shows: the profile's bio, or nothing.
struct ProfileBioViewState {
    std::optional<std::string> bio{};

    bool operator==(const ProfileBioViewState&) const = default;
};

} // namespace zeruv
