#pragma once

#include <memory>
#include <utility>

#include "foundations/node/abstract_flow.h"
#include "foundations/node/context.h"
#include "foundations/node/view_controllable.h"
#include "host/navigation/view_controllable_navigator.h"

namespace zeruv {

// The node of a child the screen presents modally (a sheet, a full-screen viewer) and which has
// no children of its own: whoever attaches it presents its view and takes it away again.
template <class FlowInterface>
class PresentedFlow final : public AbstractFlow<Context, ViewControllable>, public FlowInterface {
public:
    PresentedFlow(std::shared_ptr<Context> context, std::shared_ptr<ViewControllable> viewController,
                  std::shared_ptr<ViewControllableNavigator> viewControllableNavigator)
        : AbstractFlow(std::move(context), std::move(viewController)),
          viewControllableNavigator_(std::move(viewControllableNavigator))
    {}

private:
    // For what the child would present of its own (nothing yet); the screen presents and dismisses
    // the child itself.
    const std::shared_ptr<ViewControllableNavigator> viewControllableNavigator_;
};

} // namespace zeruv
