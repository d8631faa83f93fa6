#pragma once

#include "foundations/node/view_controllable_flow.h"

namespace zeruv {

// The share sheet; its view is presented modally.
class ProfileShareFlow : public virtual ViewControllableFlow {};

} // namespace zeruv
