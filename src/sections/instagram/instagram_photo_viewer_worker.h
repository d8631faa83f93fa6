#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The photo viewer's work besides its view; none yet.
class InstagramPhotoViewerWorker : public virtual Worker {};

} // namespace zeruv
