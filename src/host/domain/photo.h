#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/domain/media_asset.h"
#include "host/url.h"

namespace zeruv {

// A profile photo and its renditions at several widths.
struct Photo {
    std::string id;
    std::vector<MediaAsset> assets{};

    // The narrowest rendition at least `width` pixels wide, or the widest one when none is that
    // wide; absent when the photo has no rendition.
    std::optional<Url> url(int width) const;

    bool operator==(const Photo&) const = default;
};

} // namespace zeruv
