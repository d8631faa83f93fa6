#pragma once

#include "foundations/node/view_controllable.h"

namespace zeruv {

// The note card's view as the screen places it; it needs nothing beyond a view controllable.
using ProfileWhisperViewControllable = ViewControllable;

} // namespace zeruv
