#pragma once

#include "foundations/node/worker.h"

namespace zeruv {

// The photo viewer's analytics; the viewer sends no events.
class InstagramPhotoViewerAnalytics : public virtual Worker {};

} // namespace zeruv
