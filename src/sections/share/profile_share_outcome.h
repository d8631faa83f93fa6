#pragma once

#include <optional>
#include <string>

namespace zeruv {

// How a share sheet closed: the interaction as the analytics backend names it, the target chosen
// (if any) and whether the target took the share.
struct ProfileShareOutcome {
    std::string userActionType;
    std::string userActionValue;
    std::optional<std::string> shareTargetApp{};
    bool completed = false;

    bool operator==(const ProfileShareOutcome&) const = default;
};

} // namespace zeruv
