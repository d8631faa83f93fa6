#include "cli/view/headless_view_factory.h"

#include <utility>

namespace zeruv::cli {

HeadlessViewFactory::HeadlessViewFactory(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue)
    : trace_(trace), mainQueue_(std::move(mainQueue))
{}

std::shared_ptr<ProfileDetailView>
HeadlessViewFactory::makeView(std::shared_ptr<ProfileDetailAnalytics> analytics, ViewHandle /*pageView*/,
                              AnyPublisher<std::optional<ProfileDetailViewState>> viewState)
{
    auto view =
        std::make_shared<HeadlessProfileDetailView>(trace_, mainQueue_, std::move(analytics), std::move(viewState));
    view_ = view;
    return view;
}

} // namespace zeruv::cli
