#pragma once

#include <memory>
#include <utility>

#include "foundations/node/abstract_flow.h"
#include "foundations/node/context.h"
#include "host/navigation/view_controllable_navigator.h"
#include "sections/instagram/instagram_photo_viewer_flow.h"
#include "sections/instagram/instagram_photo_viewer_view_controllable.h"

namespace zeruv {

// The photo viewer's node; whoever attaches it presents its view and takes it away again.
class InstagramPhotoViewerFlowImp final : public AbstractFlow<Context, InstagramPhotoViewerViewControllable>,
                                          public InstagramPhotoViewerFlow {
public:
    InstagramPhotoViewerFlowImp(std::shared_ptr<Context> context,
                                std::shared_ptr<InstagramPhotoViewerViewControllable> viewController,
                                std::shared_ptr<ViewControllableNavigator> viewControllableNavigator)
        : AbstractFlow(std::move(context), std::move(viewController)),
          viewControllableNavigator_(std::move(viewControllableNavigator))
    {}

private:
    // For what the viewer would present of its own (nothing yet); the screen presents and dismisses
    // the viewer itself.
    const std::shared_ptr<ViewControllableNavigator> viewControllableNavigator_;
};

} // namespace zeruv
