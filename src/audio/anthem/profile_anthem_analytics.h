#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The anthem section's analytics; the section sends no events of its own.
class ProfileAnthemAnalytics : public virtual Worker {};

} // namespace zeruv
