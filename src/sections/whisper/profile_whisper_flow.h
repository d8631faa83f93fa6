#pragma once

#include "foundations/node/view_controllable_flow.h"

namespace zeruv {

// The card with the note sent with a like; its view floats over the bottom of the screen.
class ProfileWhisperFlow : public virtual ViewControllableFlow {};

} // namespace zeruv
