#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/url.h"
#include "section_contract/data/any_dictionary.h"

namespace zeruv {

// The key under which an Instagram photo record carries the URL of its image, as a string:
// {"imageURL": "https://..."}.
inline constexpr std::string_view instagramPhotoImageURLKey = "imageURL";

// The image URL of photo `index` of a profile's Instagram photo records (`instagramPhotos`). None,
// and logged, when there is no such photo or its record carries no URL under
// instagramPhotoImageURLKey.
std::optional<Url> instagramPhotoURL(const std::optional<std::vector<AnyDictionary>>& photos, int index);

} // namespace zeruv
