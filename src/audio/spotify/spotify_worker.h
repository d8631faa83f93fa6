#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// Would fetch the user's top artists; there are none to fetch yet.
class SpotifyWorker : public virtual Worker {};

} // namespace zeruv
