#pragma once

#include <cstdint>
#include <vector>

#include "demo/assets/asset_manifest.h"

namespace zeruv::demo {

inline constexpr int previewSampleRate = 44100;
// Every preview lasts this long, whatever its notes: a melody shorter than that plays again from
// its start, a longer one is cut, as music previews are.
inline constexpr double previewSeconds = 6.0;

// The preview of `audio` as 16-bit mono samples at `previewSampleRate`: its notes, one a beat at
// its tempo, each a soft plucked tone, over a bass that takes the first note of every bar two
// octaves down; it fades in and out so that it starts and ends without a click.
std::vector<std::int16_t> renderPreviewMelody(const AudioAsset& audio);

} // namespace zeruv::demo
