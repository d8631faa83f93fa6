/*
 * gst_init gets no command-line arguments. call_once makes callers that arrive at the same time
 * wait until it has finished.
 */
#include "adapters/gstreamer/gstreamer_runtime.h"

#include <mutex>

#include <gst/gst.h>

namespace zeruv {

void ensureGStreamerInitialized()
{
    static std::once_flag once;
    std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

} // namespace zeruv
