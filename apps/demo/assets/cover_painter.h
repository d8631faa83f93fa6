#pragma once

#include <QImage>
#include <QSize>

#include "demo/assets/asset_manifest.h"

namespace zeruv::demo {

inline constexpr QSize coverSize{300, 300};

// An album cover for `cover`, `coverSize` large: a geometric pattern in the palette of its hue,
// the pattern and its layout following from the file name.
QImage paintCover(const CoverAsset& cover);

} // namespace zeruv::demo
