#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// Turns the profile's info record into the identity section's view state.
class ProfileInfoWorker : public virtual Worker {};

} // namespace zeruv
