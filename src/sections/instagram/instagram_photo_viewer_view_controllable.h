#pragma once

#include "foundations/node/view_controllable.h"

namespace zeruv {

// The photo viewer's view as the screen presents it; it needs nothing beyond a view controllable.
using InstagramPhotoViewerViewControllable = ViewControllable;

} // namespace zeruv
