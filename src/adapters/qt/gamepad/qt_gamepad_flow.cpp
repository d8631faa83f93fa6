/*
 * Owns the row's view controller and the subscription that feeds it configurations. The controller
 * is shared so the host can show its view, while the sink holds it only weakly. start and end only
 * flip a flag, so rendering goes on whether the flow is started or not.
 */
#include "adapters/qt/gamepad/qt_gamepad_flow.h"

#include <utility>

#include "adapters/qt/gamepad/gamepad_view_controller.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

QtGamepadFlow::QtGamepadFlow(std::shared_ptr<GamepadViewController> viewController,
                             const AnyPublisher<GamepadModuleBridgingConfig>& config,
                             std::shared_ptr<MainQueue> mainQueue)
    : viewController_(std::move(viewController)),
      configSubscription_(sinkOnMainQueue(config, std::move(mainQueue),
                                          std::weak_ptr<GamepadViewController>(viewController_),
                                          [](GamepadViewController& controller,
                                             const GamepadModuleBridgingConfig& value) { controller.render(value); }))
{}

std::shared_ptr<ViewControllable> QtGamepadFlow::viewControllable() const
{
    return viewController_;
}

// Fixed, whatever the configuration.
double QtGamepadFlow::height() const
{
    return GamepadViewController::rowHeight;
}

} // namespace zeruv
