#pragma once

#include <gtest/gtest.h>

#include "foundations/node/leak_tracker.h"

namespace zeruv::testing {

// Passes when every node made during `tracker`'s life has been destroyed; otherwise fails and
// names the survivors. Use it after detaching and releasing the flow under test:
//
//     zeruv::LeakTracker tracker;
//     ...
//     EXPECT_TRUE(zeruv::testing::noLeakedNodes(tracker));
::testing::AssertionResult noLeakedNodes(const LeakTracker& tracker);

} // namespace zeruv::testing
