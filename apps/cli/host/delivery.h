#pragma once

#include <functional>

#include "cli/scenario/scenario.h"

namespace zeruv::cli {

// Runs `deliver` on the thread a scenario asks for: here, or on a thread started for it alone,
// which is waited for, so that a run stays deterministic while values really cross threads.
void deliverOn(Delivery thread, const std::function<void()>& deliver);

} // namespace zeruv::cli
