#pragma once

#include <memory>

#include "audio/spotify/spotify_receiver.h"

namespace zeruv {

// The top-artists slot's view as its context drives it.
class SpotifyPresentable {
public:
    virtual ~SpotifyPresentable() = default;

    // Held weakly: the context owns the view.
    virtual void setReceiver(std::weak_ptr<SpotifyReceiver> receiver) = 0;
};

} // namespace zeruv
