/*
 * Headless interests section view. render() subscribes to the view states, hops them onto the main
 * queue, and writes each one that differs from the one before it as a "rendered" line.
 */
#include "cli/view/headless_profile_interests_view.h"

#include <utility>

#include "cli/trace/trace_json.h"
#include "foundations/streams/receive_on.h"
#include "foundations/streams/remove_duplicates.h"

namespace zeruv::cli {

HeadlessProfileInterestsView::HeadlessProfileInterestsView(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue,
                                                           AnyPublisher<ProfileInterestsViewState> viewState)
    : HeadlessSectionView(trace, ProfileSectionType::interests), mainQueue_(std::move(mainQueue)),
      viewState_(std::move(viewState))
{}

AnyCancellable HeadlessProfileInterestsView::render()
{
    return viewState_.receiveOn(mainQueue_)
        .removeDuplicates()
        .sink(weak_from_this(), [](HeadlessProfileInterestsView& view, const ProfileInterestsViewState& state) {
            view.trace("rendered", [&] { return traceJson(state); });
        });
}

} // namespace zeruv::cli
