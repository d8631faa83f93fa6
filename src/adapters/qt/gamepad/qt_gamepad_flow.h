#pragma once

#include <memory>

#include "foundations/node/leak_tracked_node.h"
#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "host/gamepad/gamepad_module_bridging_config.h"
#include "host/gamepad/gamepad_module_bridging_flow.h"

namespace zeruv {

class GamepadViewController;

// The action-button row as a child flow. From its making until it is released, the row shows every
// configuration `config` publishes, from whichever thread, on the thread of `mainQueue`; one
// published before the view loads shows when it loads.
class QtGamepadFlow final : public GamepadModuleBridgingFlow, private LeakTrackedNode {
public:
    QtGamepadFlow(std::shared_ptr<GamepadViewController> viewController,
                  const AnyPublisher<GamepadModuleBridgingConfig>& config, std::shared_ptr<MainQueue> mainQueue);

    void start() override { isStarted_ = true; }
    void end() override { isStarted_ = false; }
    [[nodiscard]] bool isStarted() const override { return isStarted_; }

    [[nodiscard]] std::shared_ptr<ViewControllable> viewControllable() const override;
    [[nodiscard]] double height() const override;

private:
    const std::shared_ptr<GamepadViewController> viewController_;
    const AnyCancellable configSubscription_;
    bool isStarted_ = false;
};

} // namespace zeruv
