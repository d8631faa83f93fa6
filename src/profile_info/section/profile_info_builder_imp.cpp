/*
 * Builds one identity section per call. The age actions, worker and analytics are made new, the
 * view comes from the host's factory, and assemble joins the context, view and listener. The
 * worker's view state stream feeds both the view and the context, so what is drawn and the
 * visibility that is reported come from the same states.
 */
#include "profile_info/section/profile_info_builder_imp.h"

#include <utility>
#include <vector>

#include "host/localization/number_formatter.h"
#include "profile_info/age/calculate_age_action_imp.h"
#include "profile_info/age/localize_age_action_imp.h"
#include "profile_info/attributes/get_match_attribution_image_action_imp.h"
#include "profile_info/attributes/profile_info_attribute_plugin_list_imp.h"
#include "profile_info/section/profile_info_analytics_imp.h"
#include "profile_info/section/profile_info_context_imp.h"
#include "profile_info/section/profile_info_worker_imp.h"

namespace zeruv {

ProfileSectionBuildResult ProfileInfoBuilderImp::build(std::shared_ptr<ProfileInfoComponent> component,
                                                       SectionBuildDependency<ProfileInfoListener> dependency)
{
    const auto analytics = std::make_shared<ProfileInfoAnalyticsImp>();
    // Ages are counted from the component's clock, in its calendar and time zone, and formatted
    // with the locale's shared number formatter.
    const auto calculateAge =
        std::make_shared<CalculateAgeActionImp>(component->clock(), *component->calendar(), *component->timeZone());
    const auto localizeAge =
        std::make_shared<LocalizeAgeActionImp>(calculateAge, NumberFormatter::shared(component->locale()));
    // The plugin list gets a fresh attribute plugin scope whose parent is this section's
    // component.
    const auto worker = ProfileInfoWorkerImp::make(
        std::move(dependency.userID), localizeAge, std::make_shared<GetMatchAttributionImageActionImp>(),
        std::make_shared<ProfileInfoAttributePluginListImp>(component->profileInfoAttributePluginListComponent()),
        ObserveUserInfoAction(component->profileDetailInfoDataManager()));

    const auto view = component->profileInfoViewFactory()->makeView(
        analytics, component->vov(), component->isDeprecatedDesignSystemCoverageEnabled(), component->themeConfig(),
        worker->viewStatePublisher());
    // Both the worker and the analytics are handed to the context as its workers, alongside the
    // same stream the view renders.
    const auto context = std::make_shared<ProfileInfoContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics}, worker->viewStatePublisher());
    return assemble(context, view, std::move(dependency.listener));
}

} // namespace zeruv
