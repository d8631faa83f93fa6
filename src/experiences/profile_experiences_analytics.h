#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The experiences section's analytics; the section sends no events of its own.
class ProfileExperiencesAnalytics : public virtual Worker {};

} // namespace zeruv
