#pragma once

namespace zeruv {

// Where played audio goes.
enum class AudioOutput {
    system, // the system's default output device
    silent, // nowhere, but still at the pace of real playback (tests, CI, headless runs)
};

} // namespace zeruv
