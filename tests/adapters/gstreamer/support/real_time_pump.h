#pragma once

#include <chrono>
#include <functional>

#include "foundations/streams/manual_main_queue.h"

namespace zeruv::testing {

// Runs a manual main queue on the test's thread with its clock following the real one, so that
// GStreamer's messages and periodic ticks arrive as they would in an application.
class RealTimePump {
public:
    explicit RealTimePump(ManualMainQueue& queue) : queue_(queue), last_(std::chrono::steady_clock::now()) {}

    // Runs until `done` holds (true) or `limit` of real time passes (false). The limit only keeps
    // a broken build from hanging; nothing is measured.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20));
    void runFor(std::chrono::milliseconds duration);

private:
    void step();

    ManualMainQueue& queue_;
    std::chrono::steady_clock::time_point last_;
};

} // namespace zeruv::testing
