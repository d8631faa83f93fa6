/*
 * Runs the steps on a jthread. Each step waits `after` on a condition variable that only a stop
 * request can wake, and then runs with the lock released. Destroying the jthread requests a stop
 * and joins.
 */
#include "demo/app/record_delivery.h"

#include <condition_variable>
#include <mutex>

namespace zeruv {

RecordDelivery::RecordDelivery(std::vector<Step> steps)
    : thread_([steps = std::move(steps)](const std::stop_token& stop) {
          std::mutex mutex;
          std::condition_variable_any wakeUp;
          for (const auto& step : steps) {
              std::unique_lock lock(mutex);
              // Wakes early only when asked to stop.
              wakeUp.wait_for(lock, stop, step.after, [] { return false; });
              // A stop during a wait skips this step and every step after it.
              if (stop.stop_requested()) return;
              lock.unlock();
              step.run();
          }
      })
{}

RecordDelivery::~RecordDelivery() = default;

void RecordDelivery::wait()
{
    if (thread_.joinable()) thread_.join();
}

} // namespace zeruv
