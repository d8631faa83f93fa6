#pragma once

#include "foundations/node/view_controllable_flow.h"

namespace zeruv {

// The reporting screen; its view is presented modally by whoever attached it.
class UserReportFlow : public virtual ViewControllableFlow {};

} // namespace zeruv
