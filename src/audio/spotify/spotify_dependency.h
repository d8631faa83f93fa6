#pragma once

#include <memory>

#include "audio/spotify/spotify_view_factory.h"

namespace zeruv {

// What the top-artists slot needs from the screen: only somewhere to get its view. Never null.
class SpotifyDependency {
public:
    virtual ~SpotifyDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const = 0;
};

} // namespace zeruv
