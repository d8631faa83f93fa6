#pragma once

#include <memory>

#include "audio/spotify/spotify_analytics.h"
#include "audio/spotify/spotify_presentable.h"
#include "foundations/node/view_controllable.h"

namespace zeruv {

// One view of the top-artists slot in its two roles; both point to the same object.
struct SpotifyView {
    std::shared_ptr<SpotifyPresentable> presentable;
    std::shared_ptr<ViewControllable> viewControllable;
};

// Makes the top-artists slot's (empty) view; supplied by the host, which chooses the toolkit.
class SpotifyViewFactory {
public:
    virtual ~SpotifyViewFactory() = default;

    virtual SpotifyView makeView(std::shared_ptr<SpotifyAnalytics> analytics) = 0;
};

} // namespace zeruv
