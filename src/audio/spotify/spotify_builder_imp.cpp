#include "audio/spotify/spotify_builder_imp.h"

#include <utility>
#include <vector>

#include "audio/spotify/spotify_analytics_imp.h"
#include "audio/spotify/spotify_context_imp.h"
#include "audio/spotify/spotify_flow_imp.h"
#include "audio/spotify/spotify_worker_imp.h"

namespace zeruv {

SpotifyBuilderImp::SpotifyBuilderImp(std::shared_ptr<SpotifyDependency> dependency)
    : AbstractBuilder([dependency = std::move(dependency)] { return std::make_shared<SpotifyComponent>(dependency); })
{}

ProfileSectionBuildResult SpotifyBuilderImp::build(std::weak_ptr<SpotifyListener> listener,
                                                   const std::string& /*userID*/)
{
    return buildWithDynamicDependency(SpotifyBuildDependency{std::move(listener)});
}

ProfileSectionBuildResult SpotifyBuilderImp::build(std::weak_ptr<ProfileSectionListener> listener,
                                                   const std::string& userID)
{
    return build(std::weak_ptr<SpotifyListener>(std::dynamic_pointer_cast<SpotifyListener>(listener.lock())), userID);
}

ProfileSectionBuildResult SpotifyBuilderImp::build(std::shared_ptr<SpotifyComponent> component,
                                                   SpotifyBuildDependency dynamicBuildDependency)
{
    const auto analytics = std::make_shared<SpotifyAnalyticsImp>();
    const auto worker = std::make_shared<SpotifyWorkerImp>();
    const auto view = component->spotifyViewFactory()->makeView(analytics);
    const auto context =
        std::make_shared<SpotifyContextImp>(view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics});
    view.presentable->setReceiver(context);
    context->setListener(std::move(dynamicBuildDependency.listener));

    const auto flow = std::make_shared<SpotifyFlowImp>(context, view.viewControllable);
    context->setFlow(flow);
    return {flow, false};
}

} // namespace zeruv
