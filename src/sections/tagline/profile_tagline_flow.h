#pragma once

#include "foundations/node/view_controllable_flow.h"

namespace zeruv {

// The tagline card; its view goes into the screen's tagline slot.
class ProfileTaglineFlow : public virtual ViewControllableFlow {};

} // namespace zeruv
