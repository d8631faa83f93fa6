#pragma once

#include <expected>
#include <string_view>

#include "demo/assets/asset_manifest.h"
#include "demo/assets/manifest_error.h"

namespace zeruv::demo {

// Reads the asset manifest:
//   {"photos": [{"file": "photos/ana-1.png", "hue": 12, "initial": "A"}],
//    "covers": [{"file": "covers/ana-anthem.png", "hue": 200}],
//    "audio":  [{"file": "audio/ana-anthem.wav", "notes": [60, 64, 67], "tempo": 120}]}
// Every list may be left out. Refuses, naming the first place at fault: text that is no JSON,
// unknown fields, values of the wrong type or out of range, a file that is absolute, climbs out
// with "..", lacks its kind's extension (.png, .wav) or is listed twice.
std::expected<AssetManifest, ManifestError> readAssetManifest(std::string_view text);

} // namespace zeruv::demo
