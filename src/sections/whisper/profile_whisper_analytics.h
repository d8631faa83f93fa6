#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The note card's analytics; the card sends no events of its own.
class ProfileWhisperAnalytics : public virtual Worker {};

} // namespace zeruv
