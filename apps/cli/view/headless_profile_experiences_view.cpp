/*
 * Headless experiences section view. render() subscribes to the view states on the main queue and
 * skips any state equal to the one before it. It writes the rest as "rendered" lines, with text
 * localized through the held localizer.
 */
#include "cli/view/headless_profile_experiences_view.h"

#include <utility>

#include "cli/trace/trace_json.h"
#include "foundations/streams/receive_on.h"
#include "foundations/streams/remove_duplicates.h"

namespace zeruv::cli {

HeadlessProfileExperiencesView::HeadlessProfileExperiencesView(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue,
                                                               std::shared_ptr<const Localizer> localizer,
                                                               AnyPublisher<ProfileExperiencesViewState> viewState)
    : HeadlessSectionView(trace, ProfileSectionType::experiences), mainQueue_(std::move(mainQueue)),
      localizer_(std::move(localizer)), viewState_(std::move(viewState))
{}

AnyCancellable HeadlessProfileExperiencesView::render()
{
    return viewState_.receiveOn(mainQueue_)
        .removeDuplicates()
        .sink(weak_from_this(), [](HeadlessProfileExperiencesView& view, const ProfileExperiencesViewState& state) {
            view.trace("rendered", [&] { return traceJson(state, view.localizer_); });
        });
}

} // namespace zeruv::cli
