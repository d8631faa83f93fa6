/*
 * Turns each listener callback into one "listener" trace line through traceCall, with the call
 * field set to a literal that matches the method's name.
 */
#include "cli/host/tracing_listener.h"

namespace zeruv::cli {

void TracingListener::profileDetailDidTapClose()
{
    traceCall("profileDetailDidTapClose");
}

void TracingListener::profileDetailDidCompleteReport()
{
    traceCall("profileDetailDidCompleteReport");
}

void TracingListener::profileDetailDidTapRewind()
{
    traceCall("profileDetailDidTapRewind");
}

void TracingListener::profileDetailDidTapPass()
{
    traceCall("profileDetailDidTapPass");
}

void TracingListener::profileDetailDidTapZing()
{
    traceCall("profileDetailDidTapZing");
}

void TracingListener::profileDetailDidTapLike()
{
    traceCall("profileDetailDidTapLike");
}

void TracingListener::profileDetailDidTapBoost()
{
    traceCall("profileDetailDidTapBoost");
}

// The literal passed in, not the method's own name, is what lands in the trace, so renaming a
// method leaves its trace entry unchanged unless the string changes too.
void TracingListener::traceCall(const char* call)
{
    trace_.write("listener", {{"call", call}});
}

} // namespace zeruv::cli
