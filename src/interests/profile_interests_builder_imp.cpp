/*
 * Builds one interests section from its component. It makes a worker fed by the component's data
 * managers, config service and profile stream, and a do-nothing analytics worker. It asks the
 * host's factory for a view driven by the worker's view states, and makes a context that is given
 * both workers and the same states. It then hands these to assemble with the listener.
 */
#include "interests/profile_interests_builder_imp.h"

#include <utility>
#include <vector>

#include "interests/profile_interests_analytics_imp.h"
#include "interests/profile_interests_context_imp.h"
#include "interests/profile_interests_worker_imp.h"

namespace zeruv {

ProfileSectionBuildResult ProfileInterestsBuilderImp::build(std::shared_ptr<ProfileInterestsComponent> component,
                                                            SectionBuildDependency<ProfileInterestsListener> dependency)
{
    const auto analytics = std::make_shared<ProfileInterestsAnalyticsImp>();
    // The worker subscribes to its inputs as it is made, so its states start flowing before the
    // view and context exist.
    const auto worker = ProfileInterestsWorkerImp::make(ProfileInterestsWorkerImp::Inputs{
        .getProfileDetailConfig = GetProfileDetailConfigAction(component->profileDetailConfigDataManager()),
        .getCurrentUserProfileInterests =
            GetCurrentUserProfileInterestsAction(component->currentUserProfileInterestsDataManager()),
        .getAppTheme = GetAppThemeAction(component->appThemeDataManager()),
        .configService = component->configService(),
        .profileDetailUserPublisher = component->profileDetailUserPublisher(),
    });
    // The view and the context each take the worker's view-state publisher, so the worker has to
    // be made first.
    const auto view = component->profileInterestsViewFactory()->makeView(
        analytics, component->vov(), component->isDeprecatedDesignSystemCoverageEnabled(), component->themeConfig(),
        worker->viewStatePublisher());
    const auto context = std::make_shared<ProfileInterestsContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics}, worker->viewStatePublisher());
    // The listener is moved in, so the dependency cannot be used for it afterwards.
    return assemble(context, view, std::move(dependency.listener));
}

} // namespace zeruv
