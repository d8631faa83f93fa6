#include "sections/bio/profile_bio_builder_imp.h"

#include <utility>
#include <vector>

#include "sections/bio/profile_bio_analytics_imp.h"
#include "sections/bio/profile_bio_context_imp.h"
#include "sections/bio/profile_bio_flow_imp.h"
#include "sections/bio/profile_bio_worker_imp.h"

namespace zeruv {

ProfileBioBuilderImp::ProfileBioBuilderImp(std::shared_ptr<ProfileBioDependency> dependency)
    : AbstractBuilder(
          [dependency = std::move(dependency)] { return std::make_shared<ProfileBioComponent>(dependency); })
{}

ProfileSectionBuildResult ProfileBioBuilderImp::build(std::weak_ptr<ProfileBioListener> listener,
                                                      const std::string& userID)
{
    return buildWithDynamicDependency(ProfileBioBuildDependency{std::move(listener), userID});
}

ProfileSectionBuildResult ProfileBioBuilderImp::build(std::weak_ptr<ProfileSectionListener> listener,
                                                      const std::string& userID)
{
    return build(std::weak_ptr<ProfileBioListener>(std::dynamic_pointer_cast<ProfileBioListener>(listener.lock())),
                 userID);
}

ProfileSectionBuildResult ProfileBioBuilderImp::build(std::shared_ptr<ProfileBioComponent> component,
                                                      ProfileBioBuildDependency dynamicBuildDependency)
{
    const auto analytics = std::make_shared<ProfileBioAnalyticsImp>();
    const auto worker =
        ProfileBioWorkerImp::make(analytics, ObserveUserBioAction(component->profileDetailBioDataManager()),
                                  std::move(dynamicBuildDependency.userID));
    const auto view = component->profileBioViewFactory()->makeView(
        analytics, component->vov(), component->isDeprecatedDesignSystemCoverageEnabled(), component->themeConfig(),
        worker->viewStatePublisher());
    const auto context = std::make_shared<ProfileBioContextImp>(view.presentable,
                                                                std::vector<std::shared_ptr<Worker>>{worker, analytics},
                                                                analytics, worker->viewStatePublisher());
    context->setListener(std::move(dynamicBuildDependency.listener));
    view.presentable->setReceiver(context);

    const auto flow = std::make_shared<ProfileBioFlowImp>(context, view.viewControllable);
    context->setFlow(flow);
    return {flow, true};
}

} // namespace zeruv
