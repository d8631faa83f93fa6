/*
 * Builds the headless anthem and top-artists views, each filling both slots of the pair it
 * returns. The image, style and coverage arguments go unused.
 */
#include "cli/view/headless_audio_view_factory.h"

#include <utility>

#include "cli/view/headless_spotify_view.h"

namespace zeruv::cli {

HeadlessAudioViewFactory::HeadlessAudioViewFactory(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue)
    : trace_(trace), mainQueue_(std::move(mainQueue))
{}

ProfileAnthemView HeadlessAudioViewFactory::makeView(std::shared_ptr<ImageService> /*imageService*/,
                                                     std::shared_ptr<const VOV> /*vov*/,
                                                     bool /*isDeprecatedDesignSystemCoverageEnabled*/,
                                                     AnyPublisher<std::optional<ProfileAnthemViewState>> viewState)
{
    auto view = std::make_shared<HeadlessProfileAnthemView>(trace_, mainQueue_, std::move(viewState));
    // Only a weak pointer is kept, so the section alone decides how long the view lives, and
    // anthemView() turns null once it lets go. Each call replaces the previous anthem view.
    anthemView_ = view;
    return {view, view};
}

SpotifyView HeadlessAudioViewFactory::makeView()
{
    auto view = std::make_shared<HeadlessSpotifyView>(trace_);
    return {view, view};
}

} // namespace zeruv::cli
