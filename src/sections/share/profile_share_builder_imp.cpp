/*
 * Builds one share sheet per call from the screen's dependency and the intent to share. The
 * constructor gives AbstractBuilder a factory that makes a ProfileShareComponent per intent. The
 * protected build reads every service from that component, wires analytics, worker, view and
 * context, and returns a flow joining the context, the view and the navigator.
 */
#include "sections/share/profile_share_builder_imp.h"

#include <utility>
#include <vector>

#include "host/domain/share_profile_item_source.h"
#include "host/random_uuid.h"
#include "sections/share/profile_share_analytics_imp.h"
#include "sections/share/profile_share_analytics_provider_imp.h"
#include "sections/share/profile_share_context_imp.h"
#include "sections/share/profile_share_flow_imp.h"
#include "sections/share/profile_share_worker_imp.h"

namespace zeruv {

// Every sheet's component gets this same dependency; the lambda keeps a shared reference to it.
ProfileShareBuilderImp::ProfileShareBuilderImp(std::shared_ptr<ProfileShareDependency> dependency)
    : AbstractBuilder([dependency = std::move(dependency)](ProfileShareIntent shareIntent) {
          return std::make_shared<ProfileShareComponent>(dependency, std::move(shareIntent));
      })
{}

std::shared_ptr<ProfileShareFlow> ProfileShareBuilderImp::build(std::weak_ptr<ProfileShareListener> listener,
                                                                const ProfileShareIntent& shareIntent)
{
    return buildWithDynamicDependency(std::move(listener), shareIntent);
}

std::shared_ptr<ProfileShareFlow> ProfileShareBuilderImp::build(std::shared_ptr<ProfileShareComponent> component,
                                                                std::weak_ptr<ProfileShareListener> listener)
{
    // randomUUID() runs on every build, so each sheet reports under its own session.
    const auto provider =
        std::make_shared<ProfileShareAnalyticsProviderImp>(randomUUID(), component->analyticsService());
    const auto analytics = std::make_shared<ProfileShareAnalyticsImp>(provider);
    const auto& intent = component->shareIntent();
    const auto worker = std::make_shared<ProfileShareWorkerImp>(
        analytics, intent, GetProfileShareCurrentUserAction(component->profileShareCurrentUserDataManager()),
        GetProfileShareUserAction(component->profileShareUserDataManager()), component->profileDetailUserPublisher(),
        component->mainQueue());
    // The item gets its own const copy of the intent, separate from the worker's copy.
    const auto item = std::make_shared<ShareProfileItemSource>(std::make_shared<const ProfileShareIntent>(intent));
    const auto view = component->profileShareViewFactory()->makeView(item, ProfileShareViewState{});
    // The worker comes before analytics because the context finds the share worker with
    // withFirstWorker<ProfileShareWorker>.
    const auto context = std::make_shared<ProfileShareContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics}, std::move(listener));
    // This is set only once the context exists; until then the view has no receiver for its
    // outcome.
    view.presentable->setReceiver(context);
    return std::make_shared<ProfileShareFlowImp>(context, view.viewControllable,
                                                 component->viewControllableNavigator());
}

} // namespace zeruv
