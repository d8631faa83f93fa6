#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The note card's work while attached: none, its model is fixed when the card is built.
class ProfileWhisperWorker : public virtual Worker {};

} // namespace zeruv
