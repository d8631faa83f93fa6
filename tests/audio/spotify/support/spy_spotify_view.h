#pragma once

#include <memory>
#include <vector>

#include "audio/spotify/spotify_view_factory.h"
#include "foundations/node/leak_tracked_node.h"

namespace zeruv::testing {

// A view of the top-artists slot that only remembers its receiver.
class SpySpotifyView final : public ViewControllable, public SpotifyPresentable, public LeakTrackedNode {
public:
    void setReceiver(std::weak_ptr<SpotifyReceiver> newReceiver) override { receiver = std::move(newReceiver); }
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    std::weak_ptr<SpotifyReceiver> receiver;
};

// Makes spy views and remembers them, weakly.
class SpySpotifyViewFactory final : public SpotifyViewFactory {
public:
    SpotifyView makeView() override
    {
        auto view = std::make_shared<SpySpotifyView>();
        views.push_back(view);
        return {view, view};
    }

    std::vector<std::weak_ptr<SpySpotifyView>> views;
};

} // namespace zeruv::testing
