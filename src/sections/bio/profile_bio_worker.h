#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// Turns the profile's bio into the bio section's view state.
class ProfileBioWorker : public virtual Worker {};

} // namespace zeruv
