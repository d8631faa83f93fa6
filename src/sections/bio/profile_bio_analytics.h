#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The bio section's analytics; the section sends no events of its own.
class ProfileBioAnalytics : public virtual Worker {};

} // namespace zeruv
