#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "demo/assets/asset_manifest.h"

namespace zeruv::demo {

struct WrittenAssets {
    int changed = 0;
    int unchanged = 0;
};

// Draws every photo and cover and renders every audio preview of `manifest` into `folder`,
// making the folders it needs. The output follows from the manifest alone, byte for byte; a file
// that comes out as it already was is left untouched. Stops at the first file it cannot make,
// saying which and why. Photos carry text, so a QGuiApplication must exist.
std::expected<WrittenAssets, std::string> writeAssets(const AssetManifest& manifest,
                                                      const std::filesystem::path& folder);

} // namespace zeruv::demo
