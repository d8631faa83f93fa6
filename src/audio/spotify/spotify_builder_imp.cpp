/*
 * Builds one top-artists slot: a fresh worker and analytics, a view from the component's factory,
 * and a context that holds the view's presentable and both workers. The result is then assembled
 * with the listener.
 */
#include "audio/spotify/spotify_builder_imp.h"

#include <utility>
#include <vector>

#include "audio/spotify/spotify_analytics_imp.h"
#include "audio/spotify/spotify_context_imp.h"
#include "audio/spotify/spotify_worker_imp.h"

namespace zeruv {

ProfileSectionBuildResult SpotifyBuilderImp::build(std::shared_ptr<SpotifyComponent> component,
                                                   SectionBuildDependency<SpotifyListener> dependency)
{
    const auto analytics = std::make_shared<SpotifyAnalyticsImp>();
    const auto worker = std::make_shared<SpotifyWorkerImp>();
    const auto view = component->spotifyViewFactory()->makeView();
    const auto context =
        std::make_shared<SpotifyContextImp>(view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics});
    return assemble(context, view, std::move(dependency.listener));
}

} // namespace zeruv
