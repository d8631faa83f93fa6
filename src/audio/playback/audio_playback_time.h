#pragma once

#include <optional>

namespace zeruv {

// Where playback is, in seconds.
struct AudioPlaybackTime {
    double currentTime = 0;           // since the start of the item
    std::optional<double> duration{}; // of the item as the player reports it; absent without an item

    bool operator==(const AudioPlaybackTime&) const = default;
};

} // namespace zeruv
