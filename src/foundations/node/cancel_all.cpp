/*
 * Empties a subscription set and cancels each entry it held.
 */
#include "foundations/node/cancel_all.h"

#include <utility>

namespace zeruv {

void cancelAll(CancellableSet& cancellables)
{
    // The set is taken out first, so any additions made by a cancellation are not walked.
    const auto ending = std::exchange(cancellables, {});
    for (const auto& cancellable : ending) {
        cancellable.cancel();
    }
}

} // namespace zeruv
