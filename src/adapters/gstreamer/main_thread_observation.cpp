/*
 * A shared live flag ties the returned token to every report still waiting on the main queue.
 */
#include "adapters/gstreamer/main_thread_observation.h"

#include <atomic>
#include <utility>

namespace zeruv {

AnyCancellable observeOnMainThread(const std::shared_ptr<MainQueue>& mainQueue,
                                   const AnyPublisher<std::monostate>& changes, std::function<void()> report)
{
    report();
    auto live = std::make_shared<std::atomic<bool>>(true);
    // Each copy of report is captured by value, so the caller's function need not live beyond this
    // call.
    AnyCancellable subscription = changes.sink([mainQueue, live, report](const std::monostate&) {
        if (mainQueue->isMainThread()) {
            report();
            return;
        }
        mainQueue->async([live, report] {
            if (live->load()) report();
        });
    });
    // The flag is cleared before the subscription is cancelled, so a task already queued finds it
    // false and skips report.
    return AnyCancellable([live, subscription = std::move(subscription)] {
        live->store(false);
        subscription.cancel();
    });
}

} // namespace zeruv
