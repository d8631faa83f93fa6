#pragma once

#include <QImage>
#include <QSize>

#include "demo/assets/asset_manifest.h"

namespace zeruv::demo {

inline constexpr QSize portraitSize{720, 960};

// A portrait-like illustration for `photo`, `portraitSize` large: a soft two-tone background in
// the photo's hue with a scene behind a stylised head and shoulders. The scene, the person's
// colouring, hair and pose follow from the file name, so photos differ even where hues are close.
// Text is drawn, so a QGuiApplication must exist.
QImage paintPortrait(const PhotoAsset& photo);

} // namespace zeruv::demo
