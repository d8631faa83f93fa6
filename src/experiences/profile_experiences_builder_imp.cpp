/*
 * Builds one experiences section: it creates the analytics and the worker, gives the worker's view
 * states to the host's view factory, and joins view, workers and states in a context.
 */
#include "experiences/profile_experiences_builder_imp.h"

#include <utility>
#include <vector>

#include "experiences/profile_experiences_analytics_imp.h"
#include "experiences/profile_experiences_context_imp.h"
#include "experiences/profile_experiences_worker_imp.h"

namespace zeruv {

ProfileSectionBuildResult
ProfileExperiencesBuilderImp::build(std::shared_ptr<ProfileExperiencesComponent> component,
                                    SectionBuildDependency<ProfileExperiencesListener> dependency)
{
    const auto analytics = std::make_shared<ProfileExperiencesAnalyticsImp>();
    // make() subscribes the worker to all four inputs before it returns, so its states flow before
    // the view or context asks for them.
    const auto worker = ProfileExperiencesWorkerImp::make(ProfileExperiencesWorkerImp::Inputs{
        .getCurrentUserSeries =
            GetCurrentUserExperiencesSeriesAction(component->currentUserExperiencesSeriesDataManager()),
        .getTheme = GetExperiencesThemeAction(component->experiencesThemeDataManager()),
        .getProfileDetailConfig = GetProfileDetailConfigAction(component->profileDetailConfigDataManager()),
        .profileDetailUserPublisher = component->profileDetailUserPublisher(),
    });
    // Arguments follow the view factory's declared order; a bool or pointer out of place would
    // compile wrongly only if types match, so keep that order.
    const auto view = component->profileExperiencesViewFactory()->makeView(
        analytics, component->imageService(), component->vov(), component->isDeprecatedDesignSystemCoverageEnabled(),
        component->themeConfig(), component->localizer(), worker->viewStatePublisher());
    // The context gets the same view states the view renders, and judges from them whether the
    // section has content.
    const auto context = std::make_shared<ProfileExperiencesContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics}, worker->viewStatePublisher());
    return assemble(context, view, std::move(dependency.listener));
}

} // namespace zeruv
