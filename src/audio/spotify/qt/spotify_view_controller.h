#pragma once

#include <memory>

#include "audio/spotify/spotify_presentable.h"
#include "audio/spotify/spotify_view_state.h"
#include "views/qt/view_controller.h"

namespace zeruv {

// The top-artists slot: an empty white view until there are artists to show.
class SpotifyViewController final : public ViewController, public SpotifyPresentable {
public:
    void setReceiver(std::weak_ptr<SpotifyReceiver> receiver) override { receiver_ = std::move(receiver); }

    const SpotifyViewState& viewState() const { return viewState_; }

protected:
    void viewDidLoad() override;

private:
    std::weak_ptr<SpotifyReceiver> receiver_;
    SpotifyViewState viewState_;
};

} // namespace zeruv
