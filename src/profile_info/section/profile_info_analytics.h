#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The identity section's analytics; the section sends no events of its own.
class ProfileInfoAnalytics : public virtual Worker {};

} // namespace zeruv
