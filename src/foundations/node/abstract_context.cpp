/*
 * Starts and stops a context's workers as it activates and resigns; a repeated call of either does
 * nothing.
 */
#include "foundations/node/abstract_context.h"

#include <utility>

#include "foundations/node/cancel_all.h"

namespace zeruv {

AbstractContext::AbstractContext(std::vector<std::shared_ptr<Worker>> workers) : workers_(std::move(workers)) {}

void AbstractContext::activate()
{
    if (isActive_) {
        return;
    }
    // The context is marked active first, so a nested activate returns at once.
    isActive_ = true;
    for (const auto& worker : workers_) {
        worker->start();
    }
    didBecomeActive();
}

void AbstractContext::resignActive()
{
    if (!isActive_) {
        return;
    }
    willResignActive();
    cancelAll(cancellables);
    for (const auto& worker : workers_) {
        worker->stop();
    }
    isActive_ = false;
}

} // namespace zeruv
