/*
 * Headless identity section view. render() subscribes to the view states directly, with no hop to
 * the main queue and no deduplication, and writes each one as a "rendered" line on the delivering
 * thread.
 */
#include "cli/view/headless_profile_info_view.h"

#include <utility>

#include "cli/trace/trace_json.h"

namespace zeruv::cli {

HeadlessProfileInfoView::HeadlessProfileInfoView(TraceWriter& trace, AnyPublisher<ProfileInfoViewState> viewState)
    : HeadlessSectionView(trace, ProfileSectionType::info), viewState_(std::move(viewState))
{}

AnyCancellable HeadlessProfileInfoView::render()
{
    return viewState_.sink(weak_from_this(), [](HeadlessProfileInfoView& view, const ProfileInfoViewState& state) {
        view.trace("rendered", [&] { return traceJson(state); });
    });
}

} // namespace zeruv::cli
