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
#include "profile_info/section/profile_info_flow_imp.h"
#include "profile_info/section/profile_info_worker_imp.h"

namespace zeruv {

ProfileInfoBuilderImp::ProfileInfoBuilderImp(std::shared_ptr<ProfileInfoDependency> dependency)
    : AbstractBuilder(
          [dependency = std::move(dependency)] { return std::make_shared<ProfileInfoComponent>(dependency); })
{}

ProfileSectionBuildResult ProfileInfoBuilderImp::build(std::weak_ptr<ProfileInfoListener> listener,
                                                       const std::string& userID)
{
    return buildWithDynamicDependency(ProfileInfoBuildDependency{std::move(listener), userID});
}

ProfileSectionBuildResult ProfileInfoBuilderImp::build(std::weak_ptr<ProfileSectionListener> listener,
                                                       const std::string& userID)
{
    return build(std::weak_ptr<ProfileInfoListener>(std::dynamic_pointer_cast<ProfileInfoListener>(listener.lock())),
                 userID);
}

ProfileSectionBuildResult ProfileInfoBuilderImp::build(std::shared_ptr<ProfileInfoComponent> component,
                                                       ProfileInfoBuildDependency dynamicBuildDependency)
{
    const auto analytics = std::make_shared<ProfileInfoAnalyticsImp>();
    const auto calculateAge =
        std::make_shared<CalculateAgeActionImp>(component->clock(), *component->calendar(), *component->timeZone());
    const auto localizeAge = std::make_shared<LocalizeAgeActionImp>(calculateAge, NumberFormatter(component->locale()));
    const auto worker = ProfileInfoWorkerImp::make(
        std::move(dynamicBuildDependency.userID), localizeAge, std::make_shared<GetMatchAttributionImageActionImp>(),
        std::make_shared<ProfileInfoAttributePluginListImp>(component->profileInfoAttributePluginListComponent()),
        ObserveUserInfoAction(component->profileDetailInfoDataManager()));

    const auto view = component->profileInfoViewFactory()->makeView(
        analytics, component->vov(), component->isDeprecatedDesignSystemCoverageEnabled(), component->themeConfig(),
        worker->viewStatePublisher());
    const auto context = std::make_shared<ProfileInfoContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics}, analytics,
        worker->viewStatePublisher());
    context->setListener(std::move(dynamicBuildDependency.listener));
    view.presentable->setReceiver(context);

    const auto flow = std::make_shared<ProfileInfoFlowImp>(context, view.viewControllable);
    context->setFlow(flow);
    return {flow, true};
}

} // namespace zeruv
