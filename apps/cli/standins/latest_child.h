#pragma once

#include <memory>
#include <utility>

#include "foundations/node/flow.h"

namespace zeruv::cli {

// The child a stand-in builder made last and the listener it was given, so that the scenario can
// act on the child the screen currently shows. Used on the main thread.
template <class Listener>
class LatestChild {
public:
    void remember(const std::shared_ptr<Flow>& flow, std::weak_ptr<Listener> listener)
    {
        flow_ = flow;
        listener_ = std::move(listener);
    }

    // The listener, while the child is attached; null otherwise.
    std::shared_ptr<Listener> listenerWhileAttached() const
    {
        const auto flow = flow_.lock();
        return flow && flow->isStarted() ? listener_.lock() : nullptr;
    }

private:
    std::weak_ptr<Flow> flow_;
    std::weak_ptr<Listener> listener_;
};

} // namespace zeruv::cli
