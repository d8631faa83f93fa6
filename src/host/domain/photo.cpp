/*
 * Chooses one rendition of a photo for a requested width in a single pass, tracking both the
 * widest asset and the narrowest asset that is wide enough.
 */
#include "host/domain/photo.h"

namespace zeruv {

std::optional<Url> Photo::url(int width) const
{
    const MediaAsset* narrowestWideEnough = nullptr;
    const MediaAsset* widest = nullptr;
    for (const MediaAsset& asset : assets) {
        if (!widest || asset.width > widest->width) widest = &asset;
        // Strict comparisons keep the first of equally wide assets.
        if (asset.width >= width && (!narrowestWideEnough || asset.width < narrowestWideEnough->width)) {
            narrowestWideEnough = &asset;
        }
    }
    // Example: with widths 320, 640 and 1080, a request for 700 picks 1080 as the narrowest wide
    // enough, and a request for 2000 falls back to 1080 as the widest.
    const MediaAsset* chosen = narrowestWideEnough ? narrowestWideEnough : widest;
    if (!chosen) return std::nullopt;
    return chosen->url;
}

} // namespace zeruv
