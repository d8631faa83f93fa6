#pragma once

#include <span>

#include "host/url.h"

namespace zeruv {

// One rendition of a profile medium: an image or a video at a given pixel size.
struct MediaAsset {
    enum class Kind { image, video };

    Kind kind = Kind::image;
    Url url;
    int width = 0;
    int height = 0;

    bool operator==(const MediaAsset&) const = default;
};

bool hasAtLeastOneVideo(std::span<const MediaAsset> assets);

} // namespace zeruv
