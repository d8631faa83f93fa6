/*
 * Calls deliver inline for Delivery::main; for any other value it runs it on a new thread and
 * joins that thread before returning.
 */
#include "cli/host/delivery.h"

#include <thread>

namespace zeruv::cli {

void deliverOn(Delivery thread, const std::function<void()>& deliver)
{
    if (thread == Delivery::main) {
        deliver();
        return;
    }
    std::thread background(deliver);
    background.join();
}

} // namespace zeruv::cli
