/*
 * Builds one tagline card. The public build drops the listener and passes an empty dynamic
 * dependency on; the protected overload then wires the worker, analytics, view, context and flow
 * from the component's services.
 */
#include "sections/tagline/profile_tagline_builder_imp.h"

#include <utility>
#include <vector>

#include "sections/tagline/profile_tagline_analytics_imp.h"
#include "sections/tagline/profile_tagline_context_imp.h"
#include "sections/tagline/profile_tagline_flow_imp.h"
#include "sections/tagline/profile_tagline_worker_imp.h"

namespace zeruv {

// The factory captures the dependency, so every component it makes sits under this same parent.
ProfileTaglineBuilderImp::ProfileTaglineBuilderImp(std::shared_ptr<ProfileTaglineDependency> dependency)
    : AbstractBuilder(
          [dependency = std::move(dependency)] { return std::make_shared<ProfileTaglineComponent>(dependency); })
{}

std::shared_ptr<ProfileTaglineFlow> ProfileTaglineBuilderImp::build(std::weak_ptr<ProfileTaglineListener> /*listener*/)
{
    // The card has nothing to tell its listener, so it does not keep it.
    return buildWithDynamicDependency({});
}

std::shared_ptr<ProfileTaglineFlow> ProfileTaglineBuilderImp::build(std::shared_ptr<ProfileTaglineComponent> component,
                                                                    std::monostate /*dependency*/)
{
    const auto analytics = std::make_shared<ProfileTaglineAnalyticsImp>();
    // The worker publishes the view states that the view is made from, drawn from the profile
    // stream and the config service.
    const auto worker =
        ProfileTaglineWorkerImp::make(component->profileDetailUserPublisher(), *component->configService());
    const auto view =
        component->profileTaglineViewFactory()->makeView(component->imageService(), worker->viewStatePublisher());
    const auto context = std::make_shared<ProfileTaglineContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics});
    // The context holds the presentable, and the presentable is then given the context as its
    // receiver, so this call must come after the context exists.
    view.presentable->setReceiver(context);
    return std::make_shared<ProfileTaglineFlowImp>(context, view.viewControllable);
}

} // namespace zeruv
