#pragma once

#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/worker.h"
#include "foundations/streams/any_cancellable.h"

namespace zeruv {

// Base of the feature workers. Subscriptions go into `cancellables`; stopping cancels them all
// (also those made before the worker started), after `willStop()` has run.
class AbstractWorker : public virtual Worker, private LeakTrackedNode {
public:
    // Does nothing while already working; otherwise marks the worker working, then didStart().
    void start() final;
    // Does nothing unless working; otherwise willStop(), then marks the worker stopped and
    // cancels its subscriptions.
    void stop() final;
    [[nodiscard]] bool isWorking() const final { return isWorking_; }

protected:
    AbstractWorker() = default;

    virtual void didStart() {}
    virtual void willStop() {}

    CancellableSet cancellables;

private:
    bool isWorking_ = false;
};

} // namespace zeruv
