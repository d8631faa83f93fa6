#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The top-artists slot's analytics; it sends nothing.
class SpotifyAnalytics : public virtual Worker {};

} // namespace zeruv
