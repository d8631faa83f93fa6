/*
 * Wires a note card. The public build drops the listener and passes the view model on to the
 * component-based build, which makes the worker, analytics, view, context and flow.
 */
#include "sections/whisper/profile_whisper_builder_imp.h"

#include <utility>
#include <vector>

#include "sections/whisper/profile_whisper_analytics_imp.h"
#include "sections/whisper/profile_whisper_context_imp.h"
#include "sections/whisper/profile_whisper_flow_imp.h"
#include "sections/whisper/profile_whisper_worker_imp.h"

namespace zeruv {

// The lambda makes a new ProfileWhisperComponent around the captured dependency each time it is
// called.
ProfileWhisperBuilderImp::ProfileWhisperBuilderImp(std::shared_ptr<ProfileWhisperDependency> dependency)
    : AbstractBuilder(
          [dependency = std::move(dependency)] { return std::make_shared<ProfileWhisperComponent>(dependency); })
{}

std::shared_ptr<ProfileWhisperFlow> ProfileWhisperBuilderImp::build(std::weak_ptr<ProfileWhisperListener> /*listener*/,
                                                                    std::shared_ptr<WhisperInfoViewModel> viewModel)
{
    // The card has nothing to tell its listener, so it does not keep it.
    return buildWithDynamicDependency(std::move(viewModel));
}

std::shared_ptr<ProfileWhisperFlow> ProfileWhisperBuilderImp::build(std::shared_ptr<ProfileWhisperComponent> component,
                                                                    std::shared_ptr<WhisperInfoViewModel> viewModel)
{
    const auto analytics = std::make_shared<ProfileWhisperAnalyticsImp>();
    const auto worker = std::make_shared<ProfileWhisperWorkerImp>();
    const auto view = component->profileWhisperViewFactory()->makeView(component->imageService(), std::move(viewModel));
    const auto context = std::make_shared<ProfileWhisperContextImp>(
        view.presentable, std::vector<std::shared_ptr<Worker>>{worker, analytics});
    // The receiver is set only after the context is made, since the context is built from the same
    // presentable.
    view.presentable->setReceiver(context);
    // The flow takes the context and the view's controllable; the worker and analytics travel
    // inside the context's worker list.
    return std::make_shared<ProfileWhisperFlowImp>(context, view.viewControllable);
}

} // namespace zeruv
