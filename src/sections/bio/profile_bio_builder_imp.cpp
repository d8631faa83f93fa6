/*
 * Builds one bio section from its component and build dependency. The analytics object is made
 * first because both the worker and the view take it, and the worker starts following the user's
 * bio as soon as it is made.
 */
#include "sections/bio/profile_bio_builder_imp.h"

#include <utility>
#include <vector>

#include "sections/bio/profile_bio_analytics_imp.h"
#include "sections/bio/profile_bio_context_imp.h"
#include "sections/bio/profile_bio_worker_imp.h"

namespace zeruv {

ProfileSectionBuildResult ProfileBioBuilderImp::build(std::shared_ptr<ProfileBioComponent> component,
                                                      SectionBuildDependency<ProfileBioListener> dependency)
{
    const auto analytics = std::make_shared<ProfileBioAnalyticsImp>();
    const auto worker = ProfileBioWorkerImp::make(analytics, ObserveUserBioAction(component->profileDetailBioDataManager()),
                                                  std::move(dependency.userID));
    const auto view = component->profileBioViewFactory()->makeView(
        analytics, component->vov(), component->isDeprecatedDesignSystemCoverageEnabled(), component->themeConfig(),
        worker->viewStatePublisher());
    // The worker's view-state publisher goes both to the view, which renders it, and to the
    // context, which reports content from it; worker and analytics are handed over as the
    // context's workers.
    const auto context = std::make_shared<ProfileBioContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics}, worker->viewStatePublisher());
    return assemble(context, view, std::move(dependency.listener));
}

} // namespace zeruv
