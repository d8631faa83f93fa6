/*
 * Reports whether any asset in the span is a video; an empty span yields false.
 */
#include "host/domain/media_asset.h"

#include <algorithm>

namespace zeruv {

bool hasAtLeastOneVideo(std::span<const MediaAsset> assets)
{
    return std::any_of(assets.begin(), assets.end(),
                       [](const MediaAsset& asset) { return asset.kind == MediaAsset::Kind::video; });
}

} // namespace zeruv
