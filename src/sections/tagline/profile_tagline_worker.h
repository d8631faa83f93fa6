#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// Turns the profile and the tagline switch into the tagline card's view state.
class ProfileTaglineWorker : public virtual Worker {};

} // namespace zeruv
