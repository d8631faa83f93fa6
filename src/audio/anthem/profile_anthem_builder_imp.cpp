/*
 * Assembles one anthem section from its component. It creates a per-section data manager that
 * publishes on the component's currently-playing subject and a worker fed by the anthem data
 * manager. It then has the host make the view and builds a context that holds both workers.
 */
#include "audio/anthem/profile_anthem_builder_imp.h"

#include <utility>
#include <vector>

#include "audio/actions/subscribe_audio_track_action_imp.h"
#include "audio/anthem/profile_anthem_analytics_imp.h"
#include "audio/anthem/profile_anthem_context_imp.h"
#include "audio/anthem/profile_anthem_worker_imp.h"
#include "audio/playback/audio_playback_data_manager_imp.h"

namespace zeruv {

ProfileSectionBuildResult ProfileAnthemBuilderImp::build(std::shared_ptr<ProfileAnthemComponent> component,
                                                         SectionBuildDependency<ProfileAnthemListener> dependency)
{
    const auto analytics = std::make_shared<ProfileAnthemAnalyticsImp>();
    const auto currentlyPlayingSubject = component->currentlyPlayingSubject();
    // This data manager publishes on the subject, and the subscribe action reads the same subject,
    // so the section's views follow this manager's playback.
    const auto dataManager = std::make_shared<AudioPlaybackDataManagerImp>(component->audioAVPlayerServiceFactory(),
                                                                           currentlyPlayingSubject);
    // Play and stop share one data manager, so a stop ends what play started.
    const auto worker = ProfileAnthemWorkerImp::make(
        std::move(dependency.userID), PlayAudioTrackAction(dataManager), StopAudioPlaybackAction(dataManager),
        std::make_shared<SubscribeAudioTrackActionImp>(currentlyPlayingSubject),
        ObserveUserAnthemAction(component->profileDetailAnthemDataManager()));

    const auto view = component->profileAnthemViewFactory()->makeView(
        component->imageService(), component->vov(), component->isDeprecatedDesignSystemCoverageEnabled(),
        worker->viewStatePublisher());
    // The view and the context read the same view-state publisher; the context uses it to judge
    // whether the section has content.
    const auto context = std::make_shared<ProfileAnthemContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics}, worker->viewStatePublisher());
    return assemble(context, view, std::move(dependency.listener));
}

} // namespace zeruv
