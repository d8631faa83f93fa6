#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "foundations/node/context.h"
#include "foundations/node/flow_base.h"
#include "foundations/node/view_controllable.h"

namespace zeruv {

// Base of the feature flows, typed by the context interface and the view controller interface
// it routes for. Starting the flow activates the context; see FlowBase for the lifecycle.
template <std::derived_from<Context> ContextT, std::derived_from<ViewControllable> ViewController>
class AbstractFlow : public FlowBase {
protected:
    AbstractFlow(std::shared_ptr<ContextT> context, std::shared_ptr<ViewController> viewController)
        : FlowBase(context, viewController), context_(std::move(context)), viewController_(std::move(viewController))
    {}

    [[nodiscard]] const std::shared_ptr<ContextT>& context() const { return context_; }
    [[nodiscard]] const std::shared_ptr<ViewController>& viewController() const { return viewController_; }

private:
    const std::shared_ptr<ContextT> context_;
    const std::shared_ptr<ViewController> viewController_;
};

} // namespace zeruv
