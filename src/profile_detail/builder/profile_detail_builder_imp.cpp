/*
 * Assembles one profile detail screen. The public build packs every argument except the profile
 * source into a ProfileDetailBuildDependency. Through the base builder, the constructor's factory
 * makes a component from that source, and the protected build receives both. That build makes the
 * view, workers, analytics, context and flow, and joins them through shared subjects. It links
 * view, context, flow and listener before returning the flow.
 */
#include "profile_detail/builder/profile_detail_builder_imp.h"

#include <utility>
#include <vector>

#include "profile_detail/analytics/profile_detail_analytics_imp.h"
#include "profile_detail/analytics/profile_detail_analytics_provider_imp.h"
#include "profile_detail/context/profile_detail_context_imp.h"
#include "profile_detail/flow/profile_detail_flow_imp.h"
#include "profile_detail/plugins/profile_section_plugin_list_imp.h"
#include "profile_detail/worker/app_service_data_manager_imp.h"
#include "profile_detail/worker/profile_detail_gamepad_worker_imp.h"
#include "profile_detail/worker/profile_detail_worker_imp.h"
#include "sections/instagram/instagram_photo_viewer_builder_imp.h"
#include "sections/share/profile_share_builder_imp.h"
#include "sections/tagline/profile_tagline_plugin_imp.h"
#include "sections/whisper/profile_whisper_plugin_imp.h"

namespace zeruv {

// Captures the host dependency, so every component made here has the same parent and only its
// profile source differs.
ProfileDetailBuilderImp::ProfileDetailBuilderImp(std::shared_ptr<ProfileDetailDependency> dependency)
    : AbstractBuilder([dependency = std::move(dependency)](std::shared_ptr<ProfileDetailUserDataManager> dataManager) {
          return std::make_shared<ProfileDetailComponent>(dependency, std::move(dataManager));
      })
{}

std::shared_ptr<ProfileDetailFlow>
ProfileDetailBuilderImp::build(std::weak_ptr<ProfileDetailListener> listener,
                               std::shared_ptr<ProfileDetailUserDataManager> profileDetailUserDataManager,
                               GetProfileDetailConfigAction observeConfig, ViewHandle pageView,
                               std::shared_ptr<WhisperInfoViewModel> whisperViewModel)
{
    // The profile source goes in apart from the other arguments because the constructor's factory
    // needs it to make the component.
    return buildWithDynamicDependency(
        ProfileDetailBuildDependency{
            .listener = std::move(listener),
            .observeConfig = std::move(observeConfig),
            .pageView = std::move(pageView),
            .whisperViewModel = std::move(whisperViewModel),
        },
        std::move(profileDetailUserDataManager));
}

std::shared_ptr<ProfileDetailFlow> ProfileDetailBuilderImp::build(std::shared_ptr<ProfileDetailComponent> component,
                                                                  ProfileDetailBuildDependency dynamicBuildDependency)
{
    const auto& dependency = component->parent();
    const auto mainQueue = dependency->mainQueue();

    // Starts empty. The context and the flow's children hold this one subject, so what one side
    // sends the other sees.
    const CurrentValueSubject<LoadedSections> loadedSectionsSubject(LoadedSections{});
    // One analytics object is handed to the view for its events and also runs among the context's
    // workers.
    const auto analytics = std::make_shared<ProfileDetailAnalyticsImp>(
        std::make_shared<ProfileDetailAnalyticsProviderImp>(dependency->analyticsService()),
        dependency->currentUserSubject());
    // The view only reads this subject, through a publisher, while the context holds the subject
    // itself.
    const CurrentValueSubject<std::optional<ProfileDetailViewState>> viewStateSubject(std::nullopt);
    const auto view = dependency->profileDetailViewFactory()->makeView(ProfileDetailViewInputs{
        .actions = dependency->tapActionService(),
        .vov = dependency->vov(),
        .isDeprecatedDesignSystemCoverageEnabled = dependency->isDeprecatedDesignSystemCoverageEnabled(),
        .themeConfig = dependency->themeConfig(),
        .motion = dependency->motionSettings(),
        .analytics = analytics,
        .pageView = dynamicBuildDependency.pageView,
        .viewState = viewStateSubject.asPublisher(),
    });

    // Taken from the component, so the worker, the context and the plugins reading
    // profileDetailUserPublisher all share one profile.
    const auto profileDetailUserSubject = component->profileDetailUserSubject();
    const auto dataManager = dependency->profileDetailDataManager();
    const ObserveProfileDetailUserAction observeUser(component->profileDetailUserDataManager());
    // The data actions all wrap the host's data manager. Share outcomes go out on the component's
    // subject, which the context also receives.
    const auto worker = std::make_shared<ProfileDetailWorkerImp>(
        observeUser, PageViewPhotoAction(dataManager), ProfileShareAction(dataManager), UpdateUserAction(dataManager),
        GetStatusBarHeightSyncAction(std::make_shared<AppServiceDataManagerImp>(dependency->appService())),
        component->shareIntentSubject(), profileDetailUserSubject, mainQueue);
    // Starts as a default config and is shared by the gamepad worker and the flow's gamepad child.
    const CurrentValueSubject<GamepadModuleBridgingConfig> gamepadConfigSubject(GamepadModuleBridgingConfig{});
    const auto gamepadWorker = std::make_shared<ProfileDetailGamepadWorkerImp>(
        observeUser, dynamicBuildDependency.observeConfig, gamepadConfigSubject, dependency->gamepadStyleDataProvider(),
        dependency->themeConfig(), dependency->themeContext());

    // The gamepad worker keeps the config action itself, while the context gets the result of
    // calling it once here.
    const auto context = std::make_shared<ProfileDetailContextImp>(
        view, std::vector<std::shared_ptr<Worker>>{worker, gamepadWorker, analytics}, profileDetailUserSubject,
        component->shareIntentSubject(), loadedSectionsSubject, dynamicBuildDependency.observeConfig(),
        viewStateSubject, component->taglineEnabledPublisher(), component->whisperEnabledPublisher(), mainQueue);
    // This is set only now because the context needs the view first. From here on, the view's
    // events go to the context.
    view->setReceiver(context);

    // The section list and whisper plugin components are scoped to the data manager of this
    // build's config action.
    const auto flow = std::make_shared<ProfileDetailFlowImp>(
        context, view,
        ProfileDetailFlowImp::Children{
            .profileSectionPluginList = std::make_shared<ProfileSectionPluginListImp>(
                component->profileSectionPluginListComponent(dynamicBuildDependency.observeConfig.dataManager())),
            .loadedSectionsSubject = loadedSectionsSubject,
            .instagramPhotoViewerBuilder = std::make_shared<InstagramPhotoViewerBuilderImp>(component),
            .profileShareBuilder = std::make_shared<ProfileShareBuilderImp>(component),
            .reportingBuilder = dependency->userReportBuilder(),
            .reportingViewControllableFactory = dependency->reportingViewControllableFactory(),
            .fileManager = dependency->fileManager(),
            .modalWindow = dependency->modalWindow(),
            .viewControllableNavigator = dependency->viewControllableNavigator(),
            .profileTaglinePlugin =
                std::make_shared<ProfileTaglinePluginImp>(component->profileTaglinePluginComponent()),
            .profileWhisperPlugin = std::make_shared<ProfileWhisperPluginImp>(
                component->profileWhisperPluginComponent(dynamicBuildDependency.observeConfig.dataManager())),
            .whisperViewModel = dynamicBuildDependency.whisperViewModel,
            .gamepadBuilder = dependency->gamepadBuilder(),
            .gamepadConfig = gamepadConfigSubject,
            .translationBundle = dependency->translationBundle(),
        });
    // Context and flow refer to each other, so the flow is handed over only once both exist.
    context->setFlow(flow);
    context->setListener(dynamicBuildDependency.listener);
    return flow;
}

} // namespace zeruv
