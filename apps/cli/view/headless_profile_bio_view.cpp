/*
 * Headless bio section view. Each render() subscribes to the bio's view states, hops them onto the
 * main queue and writes every one, repeats included, as a "rendered" line. The returned
 * cancellable is the section's handle on that subscription.
 */
#include "cli/view/headless_profile_bio_view.h"

#include <utility>

#include "cli/trace/trace_json.h"
#include "foundations/streams/receive_on.h"

namespace zeruv::cli {

HeadlessProfileBioView::HeadlessProfileBioView(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue,
                                               AnyPublisher<ProfileBioViewState> viewState)
    : HeadlessSectionView(trace, ProfileSectionType::bio), mainQueue_(std::move(mainQueue)),
      viewState_(std::move(viewState))
{}

AnyCancellable HeadlessProfileBioView::render()
{
    return viewState_.receiveOn(mainQueue_)
        .sink(weak_from_this(), [](HeadlessProfileBioView& view, const ProfileBioViewState& state) {
            view.trace("rendered", [&] { return traceJson(state); });
        });
}

} // namespace zeruv::cli
