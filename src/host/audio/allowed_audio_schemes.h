#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/url.h"

namespace zeruv {

// The URL schemes an audio preview may be loaded from: the host's choice. Previews come from the
// music service over the network, so the default is "https" and "http"; a demo or a test that
// plays local files adds "file". Anything else is refused before it reaches the player.
class AllowedAudioSchemes {
public:
    AllowedAudioSchemes() : AllowedAudioSchemes({"https", "http"}) {}
    // Schemes ignore letter case.
    AllowedAudioSchemes(std::initializer_list<std::string_view> schemes);

    bool allows(const Url& url) const;

private:
    std::vector<std::string> schemes_; // lower case
};

} // namespace zeruv
