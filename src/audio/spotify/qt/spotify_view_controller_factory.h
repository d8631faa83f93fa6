#pragma once

#include "audio/spotify/spotify_view_factory.h"

namespace zeruv {

// Makes the top-artists slot's view as a SpotifyViewController. Used on the main thread.
class SpotifyViewControllerFactory final : public SpotifyViewFactory {
public:
    SpotifyView makeView(std::shared_ptr<SpotifyAnalytics> analytics) override;
};

} // namespace zeruv
