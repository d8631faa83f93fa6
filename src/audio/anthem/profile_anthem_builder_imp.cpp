#include "audio/anthem/profile_anthem_builder_imp.h"

#include <utility>
#include <vector>

#include "audio/actions/subscribe_audio_track_action_imp.h"
#include "audio/anthem/profile_anthem_analytics_imp.h"
#include "audio/anthem/profile_anthem_context_imp.h"
#include "audio/anthem/profile_anthem_flow_imp.h"
#include "audio/anthem/profile_anthem_worker_imp.h"
#include "audio/playback/audio_playback_data_manager_imp.h"

namespace zeruv {

ProfileAnthemBuilderImp::ProfileAnthemBuilderImp(std::shared_ptr<ProfileAnthemDependency> dependency)
    : AbstractBuilder(
          [dependency = std::move(dependency)] { return std::make_shared<ProfileAnthemComponent>(dependency); })
{}

ProfileSectionBuildResult ProfileAnthemBuilderImp::build(std::weak_ptr<ProfileAnthemListener> listener,
                                                         const std::string& userID)
{
    return buildWithDynamicDependency(ProfileAnthemBuildDependency{std::move(listener), userID});
}

ProfileSectionBuildResult ProfileAnthemBuilderImp::build(std::weak_ptr<ProfileSectionListener> listener,
                                                         const std::string& userID)
{
    return build(
        std::weak_ptr<ProfileAnthemListener>(std::dynamic_pointer_cast<ProfileAnthemListener>(listener.lock())),
        userID);
}

ProfileSectionBuildResult ProfileAnthemBuilderImp::build(std::shared_ptr<ProfileAnthemComponent> component,
                                                         ProfileAnthemBuildDependency dynamicBuildDependency)
{
    const auto analytics = std::make_shared<ProfileAnthemAnalyticsImp>();
    const auto currentlyPlayingSubject = component->currentlyPlayingSubject();
    const auto dataManager = std::make_shared<AudioPlaybackDataManagerImp>(component->audioAVPlayerServiceFactory(),
                                                                           currentlyPlayingSubject);
    const auto worker = ProfileAnthemWorkerImp::make(
        std::move(dynamicBuildDependency.userID), PlayAudioTrackAction(dataManager),
        StopAudioPlaybackAction(dataManager), std::make_shared<SubscribeAudioTrackActionImp>(currentlyPlayingSubject),
        ObserveUserAnthemAction(component->profileDetailAnthemDataManager()));

    const auto view = component->profileAnthemViewFactory()->makeView(
        analytics, component->imageService(), component->vov(), component->isDeprecatedDesignSystemCoverageEnabled(),
        component->themeConfig(), worker->viewStatePublisher());
    const auto context = std::make_shared<ProfileAnthemContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics}, worker->viewStatePublisher());
    view.presentable->setReceiver(context);
    context->setListener(std::move(dynamicBuildDependency.listener));

    const auto flow = std::make_shared<ProfileAnthemFlowImp>(context, view.viewControllable);
    context->setFlow(flow);
    return {flow, true};
}

} // namespace zeruv
