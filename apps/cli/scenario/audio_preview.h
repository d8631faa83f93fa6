#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace zeruv::cli {

// How the host's player plays one preview in a run, on the virtual clock.
struct AudioPreview {
    std::chrono::milliseconds duration{30000};
    std::chrono::milliseconds loading{200};   // from asking for it until it can be played
    std::chrono::milliseconds buffering{100}; // from the play request until it sounds
};

// The previews the host's player can load, by URL text; any other URL fails to load.
using AudioPreviews = std::map<std::string, AudioPreview, std::less<>>;

} // namespace zeruv::cli
