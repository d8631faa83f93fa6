#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zeruv {

// Watches the nodes made while it lives (contexts, workers, flows and anything deriving from
// LeakTrackedNode), so a test can ask which of them survived their release. Trackers may nest;
// each counts only the nodes made after it was opened.
//
//     LeakTracker tracker;
//     ... build, attach, detach and release a flow ...
//     EXPECT_THAT(tracker.aliveNodes(), IsEmpty());
class LeakTracker {
public:
    LeakTracker();
    ~LeakTracker();

    LeakTracker(const LeakTracker&) = delete;
    LeakTracker& operator=(const LeakTracker&) = delete;

    // Type names of the still-living nodes made since this tracker opened, sorted. Call it
    // once the nodes under test are released, while no other thread is destroying nodes.
    [[nodiscard]] std::vector<std::string> aliveNodes() const;

private:
    std::uint64_t firstSerial_;
};

} // namespace zeruv
