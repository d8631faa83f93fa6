#pragma once

#include <memory>
#include <string>

#include "audio/spotify/spotify_listener.h"
#include "profile_detail/sections/profile_section_builder.h"

namespace zeruv {

// Makes the top-artists slot for one user.
class SpotifyBuilder {
public:
    virtual ~SpotifyBuilder() = default;

    // The slot, not yet started, and its initial loaded flag: always false, as it has nothing to
    // show, so the screen never shows it. `listener` is held weakly and may be empty; `userID` is
    // not used yet.
    virtual ProfileSectionBuildResult build(std::weak_ptr<SpotifyListener> listener, const std::string& userID) = 0;
};

} // namespace zeruv
