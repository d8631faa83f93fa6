#pragma once

#include "foundations/node/view_controllable_flow.h"

namespace zeruv {

// The action-button row; its view is placed by whoever attached it.
class GamepadModuleBridgingFlow : public virtual ViewControllableFlow {
public:
    // The height, in points, the row's view needs.
    [[nodiscard]] virtual double height() const = 0;
};

} // namespace zeruv
