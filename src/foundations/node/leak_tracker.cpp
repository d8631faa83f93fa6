/*
 * Holds one registry tracker open for its lifetime and reports the living nodes recorded since the
 * serial it was given.
 */
#include "foundations/node/leak_tracker.h"

#include "foundations/node/leak_registry.h"

namespace zeruv {

LeakTracker::LeakTracker() : firstSerial_(LeakRegistry::shared().openTracker()) {}

LeakTracker::~LeakTracker()
{
    LeakRegistry::shared().closeTracker();
}

std::vector<std::string> LeakTracker::aliveNodes() const
{
    return LeakRegistry::shared().aliveSince(firstSerial_);
}

} // namespace zeruv
