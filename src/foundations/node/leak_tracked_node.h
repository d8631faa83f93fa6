#pragma once

namespace zeruv {

// Base of every node whose lifetime leak checks follow. While a LeakTracker lives, a node
// made on any thread is remembered until it is destroyed; otherwise construction costs a
// single atomic load.
class LeakTrackedNode {
public:
    virtual ~LeakTrackedNode();

    LeakTrackedNode(const LeakTrackedNode&) = delete;
    LeakTrackedNode& operator=(const LeakTrackedNode&) = delete;

protected:
    LeakTrackedNode();

private:
    bool enrolled_;
};

} // namespace zeruv
