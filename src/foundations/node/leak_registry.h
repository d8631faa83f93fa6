#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace zeruv {

class LeakTrackedNode;

// Process-wide record of the tracked nodes that are alive, kept only while at least one
// LeakTracker is open. Private to the node framework.
class LeakRegistry {
public:
    static LeakRegistry& shared();

    // Records the node when a tracker is open; says whether it did.
    bool enroll(const LeakTrackedNode& node);
    void withdraw(const LeakTrackedNode& node);

    // Opens a tracker and returns the serial of the first node it counts.
    std::uint64_t openTracker();
    void closeTracker();

    // Type names of the recorded nodes with a serial not below `firstSerial`, sorted.
    std::vector<std::string> aliveSince(std::uint64_t firstSerial) const;

private:
    LeakRegistry() = default;

    std::atomic<int> openTrackers_{0};
    mutable std::mutex mutex_;
    std::uint64_t nextSerial_ = 0;
    std::unordered_map<const LeakTrackedNode*, std::uint64_t> alive_;
};

} // namespace zeruv
