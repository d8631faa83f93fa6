/*
 * Records presentations and dismissals as trace lines and finishes them at once. Both methods
 * write the presented view's name and the animated flag. present also writes whether the modal
 * style is full screen and whether a transition delegate is set. Both then pass their completion
 * to complete.
 */
#include "cli/host/recording_navigator.h"

#include <utility>

#include "cli/standins/named_view.h"

namespace zeruv::cli {

RecordingNavigator::RecordingNavigator(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue)
    : trace_(trace), mainQueue_(std::move(mainQueue))
{}

void RecordingNavigator::present(std::shared_ptr<ViewControllable> presented, bool animated, Completion completion)
{
    // presented is dereferenced without a check, so callers must pass a non-null view.
    const ModalPresentation& modal = presented->modalPresentation();
    trace_.write("present", {
                                {"view", viewName(*presented)},
                                {"animated", animated},
                                {"fullScreen", modal.style == ModalPresentationStyle::fullScreen},
                                {"transitionDelegate", modal.transitionDelegate != nullptr},
                            });
    complete(std::move(completion));
}

void RecordingNavigator::dismiss(std::shared_ptr<ViewControllable> presented, bool animated, Completion completion)
{
    trace_.write("dismiss", {{"view", viewName(*presented)}, {"animated", animated}});
    complete(std::move(completion));
}

void RecordingNavigator::complete(Completion completion)
{
    // An empty completion is skipped; a set one is queued on the main queue rather than run
    // inline.
    if (completion) mainQueue_->async(std::move(completion));
}

} // namespace zeruv::cli
