#pragma once

#include <memory>

#include "audio/spotify/spotify_dependency.h"
#include "foundations/node/component.h"

namespace zeruv {

// The scope of one top-artists slot.
class SpotifyComponent : public Component<SpotifyDependency> {
public:
    using Component::Component;

    [[nodiscard]] std::shared_ptr<SpotifyViewFactory> spotifyViewFactory() const
    {
        return parent()->spotifyViewFactory();
    }
};

} // namespace zeruv
