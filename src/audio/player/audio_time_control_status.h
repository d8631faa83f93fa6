#pragma once

namespace zeruv {

// What the player's clock is doing. A player may report values outside these three; they are
// passed on unchanged (the enumeration's underlying type holds any int).
enum class AudioTimeControlStatus : int {
    paused = 0,
    waitingToPlayAtSpecifiedRate = 1, // asked to play, but cannot yet; a waiting reason says why
    playing = 2,
};

} // namespace zeruv
