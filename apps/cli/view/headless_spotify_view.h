#pragma once

#include <memory>

#include "audio/spotify/spotify_presentable.h"
#include "cli/view/headless_section_view.h"

namespace zeruv::cli {

// The top-artists slot's view without a toolkit: it has nothing to render.
class HeadlessSpotifyView final : public HeadlessSectionView, public SpotifyPresentable {
public:
    explicit HeadlessSpotifyView(TraceWriter& trace) : HeadlessSectionView(trace, ProfileSectionType::spotify) {}

    void setReceiver(std::weak_ptr<SpotifyReceiver> receiver) override { receiver_ = std::move(receiver); }

protected:
    AnyCancellable render() override { return {}; }

private:
    std::weak_ptr<SpotifyReceiver> receiver_;
};

} // namespace zeruv::cli
