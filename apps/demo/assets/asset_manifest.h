#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zeruv::demo {

// A drawn profile photo. `hue` in degrees (0-359) sets its palette; `initial`, when given, is
// drawn small in a corner so that photos of one person can be told apart from another's.
struct PhotoAsset {
    std::filesystem::path file;
    int hue = 0;
    std::optional<std::string> initial;
};

// A drawn album cover, a pattern in the palette of `hue`.
struct CoverAsset {
    std::filesystem::path file;
    int hue = 0;
};

// An audio preview playing `notes` (MIDI note numbers), one a beat at `tempo` beats a minute.
struct AudioAsset {
    std::filesystem::path file;
    std::vector<int> notes;
    int tempo = 120;
};

// What the demo's asset tool draws and plays. Every `file` is relative to the output folder and
// stays inside it.
struct AssetManifest {
    std::vector<PhotoAsset> photos;
    std::vector<CoverAsset> covers;
    std::vector<AudioAsset> audio;
};

} // namespace zeruv::demo
