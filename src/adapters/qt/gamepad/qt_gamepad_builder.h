#pragma once

#include <memory>

#include "foundations/streams/main_queue.h"
#include "host/gamepad/gamepad_module_bridging_builder.h"
#include "host/style/vov.h"

namespace zeruv {

// Makes the action-button row in Qt widgets: a QtGamepadFlow whose view is a
// GamepadViewController, whose overlay colours come from the design system `vov`. Configurations
// may be published on any thread; the row shows them, and tells the listener of taps, on the thread
// of the main queue.
class QtGamepadBuilder final : public GamepadModuleBridgingBuilder {
public:
    QtGamepadBuilder(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov);

    std::shared_ptr<GamepadModuleBridgingFlow> build(std::weak_ptr<GamepadModuleBridgingListener> listener,
                                                     AnyPublisher<GamepadModuleBridgingConfig> config) override;

private:
    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<const VOV> vov_;
};

} // namespace zeruv
