#pragma once

#include "foundations/node/view_controllable.h"

namespace zeruv {

// The share sheet's view as the screen presents it; it needs nothing beyond a view controllable.
using ProfileShareViewControllable = ViewControllable;

} // namespace zeruv
