#pragma once

namespace zeruv {

// Whether the player's item can be played. A player may report values outside these three; they
// are passed on unchanged (the enumeration's underlying type holds any int).
enum class AudioPlayerItemStatus : int {
    unknown = 0,     // not loaded yet
    readyToPlay = 1, // loaded: playing can start
    failed = 2,      // cannot be played; the item's error says why
};

} // namespace zeruv
