#pragma once

#include "foundations/streams/any_cancellable.h"

namespace zeruv {

// Cancels every subscription of `cancellables`, also those whose handle was copied elsewhere,
// and leaves the set empty. Safe when a cancellation adds to the set again.
void cancelAll(CancellableSet& cancellables);

} // namespace zeruv
