#pragma once

#include <memory>

#include "audio/anthem/profile_anthem_view_factory.h"
#include "audio/spotify/spotify_view_factory.h"
#include "cli/trace/trace_writer.h"
#include "cli/view/headless_profile_anthem_view.h"
#include "foundations/streams/main_queue.h"

namespace zeruv::cli {

// Makes the headless views of the anthem section and the top-artists slot, and keeps the last
// anthem view in reach of the scenario's taps. Style and images are of no use without a toolkit.
class HeadlessAudioViewFactory final : public ProfileAnthemViewFactory, public SpotifyViewFactory {
public:
    HeadlessAudioViewFactory(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue);

    ProfileAnthemView makeView(std::shared_ptr<ImageService> imageService, std::shared_ptr<const VOV> vov,
                               bool isDeprecatedDesignSystemCoverageEnabled,
                               AnyPublisher<std::optional<ProfileAnthemViewState>> viewState) override;
    SpotifyView makeView() override;

    // The anthem view made last, while its section holds it; null otherwise.
    std::shared_ptr<HeadlessProfileAnthemView> anthemView() const { return anthemView_.lock(); }

private:
    TraceWriter& trace_;
    const std::shared_ptr<MainQueue> mainQueue_;
    std::weak_ptr<HeadlessProfileAnthemView> anthemView_;
};

} // namespace zeruv::cli
