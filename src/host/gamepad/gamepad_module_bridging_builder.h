#pragma once

#include <memory>

#include "foundations/streams/any_publisher.h"
#include "host/gamepad/gamepad_module_bridging_config.h"
#include "host/gamepad/gamepad_module_bridging_flow.h"
#include "host/gamepad/gamepad_module_bridging_listener.h"

namespace zeruv {

// Makes the shared action-button row. The row follows `config` and holds `listener` weakly.
class GamepadModuleBridgingBuilder {
public:
    virtual ~GamepadModuleBridgingBuilder() = default;

    virtual std::shared_ptr<GamepadModuleBridgingFlow> build(std::weak_ptr<GamepadModuleBridgingListener> listener,
                                                             AnyPublisher<GamepadModuleBridgingConfig> config) = 0;
};

} // namespace zeruv
