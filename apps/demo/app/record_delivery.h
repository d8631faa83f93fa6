#pragma once

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace zeruv {

// Delivers a profile's records the way a backend does: on a thread of its own, one step after
// another, each `after` the one before (the first after the start). Destroying it stops the
// steps not yet run and waits for the one running.
class RecordDelivery {
public:
    struct Step {
        std::chrono::milliseconds after{0};
        std::function<void()> run;
    };

    explicit RecordDelivery(std::vector<Step> steps);
    ~RecordDelivery();
    RecordDelivery(const RecordDelivery&) = delete;
    RecordDelivery& operator=(const RecordDelivery&) = delete;

    // Waits until every step has run.
    void wait();

private:
    std::jthread thread_;
};

} // namespace zeruv
