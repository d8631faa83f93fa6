/*
 * Stores the allowed schemes in lower case so that a lookup can compare exactly.
 */
#include "host/audio/allowed_audio_schemes.h"

#include <algorithm>
#include <cctype>

namespace zeruv {

AllowedAudioSchemes::AllowedAudioSchemes(std::initializer_list<std::string_view> schemes)
{
    for (const std::string_view scheme : schemes) {
        std::string lower(scheme);
        // Goes through unsigned char because std::tolower is undefined for negative char values.
        std::ranges::transform(lower, lower.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        schemes_.push_back(std::move(lower));
    }
}

bool AllowedAudioSchemes::allows(const Url& url) const
{
    // A scheme listed twice is harmless: find stops at the first match.
    return std::ranges::find(schemes_, url.scheme()) != schemes_.end();
}

} // namespace zeruv
