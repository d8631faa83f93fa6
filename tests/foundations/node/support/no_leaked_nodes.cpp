/*
 * Turns a LeakTracker's list of still-alive node names into a gtest assertion: success when the
 * list is empty, otherwise a failure that names each survivor on its own line.
 */
#include "foundations/node/support/no_leaked_nodes.h"

#include <string>

namespace zeruv::testing {

::testing::AssertionResult noLeakedNodes(const LeakTracker& tracker)
{
    const auto alive = tracker.aliveNodes();
    if (alive.empty()) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure() << alive.size() << " node(s) still alive after release:";
    for (const auto& name : alive) {
        failure << "\n  " << name;
    }
    return failure;
}

} // namespace zeruv::testing
