/*
 * Records each node with the shared registry when it is built, and removes it on destruction only
 * if it was recorded.
 */
#include "foundations/node/leak_tracked_node.h"

#include "foundations/node/leak_registry.h"

namespace zeruv {

LeakTrackedNode::LeakTrackedNode() : enrolled_(LeakRegistry::shared().enroll(*this)) {}

LeakTrackedNode::~LeakTrackedNode()
{
    // A node made while no tracker was open was never recorded.
    if (enrolled_) {
        LeakRegistry::shared().withdraw(*this);
    }
}

} // namespace zeruv
