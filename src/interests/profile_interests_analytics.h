#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The interests section's analytics; the section sends no events of its own.
class ProfileInterestsAnalytics : public virtual Worker {};

} // namespace zeruv
