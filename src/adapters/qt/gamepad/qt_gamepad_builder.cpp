/*
 * Holds the main queue and the design system shared by every row it builds. Each build makes a new
 * view controller and wraps it in a flow that feeds that row its configurations.
 */
#include "adapters/qt/gamepad/qt_gamepad_builder.h"

#include <utility>

#include "adapters/qt/gamepad/gamepad_view_controller.h"
#include "adapters/qt/gamepad/qt_gamepad_flow.h"

namespace zeruv {

QtGamepadBuilder::QtGamepadBuilder(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov)
    : mainQueue_(std::move(mainQueue)), vov_(std::move(vov))
{}

std::shared_ptr<GamepadModuleBridgingFlow>
QtGamepadBuilder::build(std::weak_ptr<GamepadModuleBridgingListener> listener,
                        AnyPublisher<GamepadModuleBridgingConfig> config)
{
    return std::make_shared<QtGamepadFlow>(
        std::make_shared<GamepadViewController>(std::move(listener), mainQueue_, vov_), config, mainQueue_);
}

} // namespace zeruv
