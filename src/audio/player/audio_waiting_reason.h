#pragma once

#include <string_view>

namespace zeruv {

// Why a player that was asked to play is waiting. These three are the reasons playback logic
// recognises; a player may give any other text for a reason of its own.
struct AudioWaitingReason {
    // Loading, or on the way to playing, while the player judges whether enough data arrives.
    static constexpr std::string_view evaluatingBufferingRate{"evaluating buffering rate"};
    // Holding playback until enough data is buffered to play without stalling.
    static constexpr std::string_view toMinimizeStalls{"to minimize stalls"};
    // Asked to play without anything to play.
    static constexpr std::string_view noItemToPlay{"no item to play"};
};

} // namespace zeruv
