/*
 * Makes the detail screen's headless view and keeps a weak handle to it. The scenario can then
 * reach the latest view without keeping it alive.
 */
#include "cli/view/headless_view_factory.h"

#include <utility>

namespace zeruv::cli {

HeadlessViewFactory::HeadlessViewFactory(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue)
    : trace_(trace), mainQueue_(std::move(mainQueue))
{}

std::shared_ptr<ProfileDetailView> HeadlessViewFactory::makeView(ProfileDetailViewInputs inputs)
{
    // Of the inputs, only the analytics and the view state reach the view.
    auto view = std::make_shared<HeadlessProfileDetailView>(trace_, mainQueue_, std::move(inputs.analytics),
                                                            std::move(inputs.viewState));
    view_ = view;
    return view;
}

} // namespace zeruv::cli
