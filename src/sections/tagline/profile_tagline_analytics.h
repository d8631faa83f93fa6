#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The tagline card's analytics; the card sends no events of its own.
class ProfileTaglineAnalytics : public virtual Worker {};

} // namespace zeruv
