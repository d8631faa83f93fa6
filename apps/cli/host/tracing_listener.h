/*
 * Declares a listener that reports each of its seven profile-detail callbacks as a trace line and
 * keeps only a reference to the trace writer.
 */
#pragma once

#include "cli/trace/trace_writer.h"
#include "profile_detail/context/profile_detail_listener.h"

namespace zeruv::cli {

// The host's listener: writes every call to the trace ("listener").
class TracingListener final : public ProfileDetailListener {
public:
    explicit TracingListener(TraceWriter& trace) : trace_(trace) {}

    void profileDetailDidTapClose() override;
    void profileDetailDidCompleteReport() override;
    void profileDetailDidTapRewind() override;
    void profileDetailDidTapPass() override;
    void profileDetailDidTapZing() override;
    void profileDetailDidTapLike() override;
    void profileDetailDidTapBoost() override;

private:
    void traceCall(const char* call);

    // Held by reference: the TraceWriter must outlive this listener.
    TraceWriter& trace_;
};

} // namespace zeruv::cli
