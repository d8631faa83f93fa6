#pragma once

namespace zeruv {

// Initialises GStreamer once per process; later calls return at once. Safe from any thread.
void ensureGStreamerInitialized();

} // namespace zeruv
