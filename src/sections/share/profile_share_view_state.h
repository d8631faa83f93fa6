#pragma once

namespace zeruv {

// The share sheet renders nothing of the screen's state: its content comes from the shared item.
struct ProfileShareViewState {
    bool operator==(const ProfileShareViewState&) const = default;
};

} // namespace zeruv
