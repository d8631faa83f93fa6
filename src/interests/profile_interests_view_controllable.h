#pragma once

#include "foundations/node/view_controllable.h"

namespace zeruv {

// The interests section's view as its flow places it; it needs nothing beyond a view controllable.
using ProfileInterestsViewControllable = ViewControllable;

} // namespace zeruv
