#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// Turns the profile, the viewer's stored series, the configuration and the theme into the
// experiences section's view state.
class ProfileExperiencesWorker : public virtual Worker {};

} // namespace zeruv
