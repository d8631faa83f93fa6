/*
 * Looks up the image URL of one photo among a profile's Instagram records. Each lookup step that
 * fails logs and returns none.
 */
#include "sections/instagram/instagram_photo_url.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundations/streams/log.h"

namespace zeruv {

std::optional<Url> instagramPhotoURL(const std::optional<std::vector<AnyDictionary>>& photos, int index)
{
    // Missing records count as zero photos, so every index fails the range check. With 3 photos,
    // index 3 or -1 is rejected.
    const auto count = photos ? photos->size() : 0;
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        log(4, [] { return AnyLoggable{"No Instagram photo at the chosen index"}; },
            {{"index", std::to_string(index)}, {"count", std::to_string(count)}});
        return std::nullopt;
    }
    const auto& record = (*photos)[static_cast<std::size_t>(index)].json();
    const auto value = record.find(instagramPhotoImageURLKey);
    // A record that is not a JSON object has no key to find, and a non-string value under the key
    // is treated as no URL.
    if (value == record.end() || !value->is_string()) {
        log(5, [] { return AnyLoggable{"Instagram photo record has no image URL"}; },
            {{"index", std::to_string(index)}});
        return std::nullopt;
    }
    const auto& text = value->get_ref<const std::string&>();
    auto url = Url::parse(text);
    // A malformed URL is only logged; the function still returns whatever parse gave back.
    if (!url) {
        log(5, [] { return AnyLoggable{"Instagram photo image URL is malformed"}; },
            {{"index", std::to_string(index)}, {"url", text}});
    }
    return url;
}

} // namespace zeruv
