#pragma once

#include "foundations/node/view_controllable_flow.h"

namespace zeruv {

// The full-screen Instagram photo viewer; its view is presented modally.
class InstagramPhotoViewerFlow : public virtual ViewControllableFlow {};

} // namespace zeruv
