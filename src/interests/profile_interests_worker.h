#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// Turns the profile, the viewer's interests, the configuration and the theme into the interests
// section's view state.
class ProfileInterestsWorker : public virtual Worker {};

} // namespace zeruv
