/*
 * Switches a worker on and off, with a hook on each side of the switch.
 */
#include "foundations/node/abstract_worker.h"

#include "foundations/node/cancel_all.h"

namespace zeruv {

void AbstractWorker::start()
{
    if (isWorking_) {
        return;
    }
    isWorking_ = true;
    didStart();
}

void AbstractWorker::stop()
{
    if (!isWorking_) {
        return;
    }
    willStop();
    isWorking_ = false;
    // The subscriptions end after willStop has run.
    cancelAll(cancellables);
}

} // namespace zeruv
