#include "audio/spotify/qt/spotify_view_controller_factory.h"

#include "audio/spotify/qt/spotify_view_controller.h"

namespace zeruv {

// The slot sends no analytics, so its view does not need them.
SpotifyView SpotifyViewControllerFactory::makeView(std::shared_ptr<SpotifyAnalytics> /*analytics*/)
{
    auto controller = std::make_shared<SpotifyViewController>();
    return {controller, controller};
}

} // namespace zeruv
