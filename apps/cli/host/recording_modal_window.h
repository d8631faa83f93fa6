#pragma once

#include "cli/trace/trace_writer.h"
#include "host/navigation/modal_window.h"

namespace zeruv::cli {

// Writes every alert to the trace: title, message and buttons. Nobody taps them.
class RecordingModalWindow final : public ModalWindow {
public:
    explicit RecordingModalWindow(TraceWriter& trace);

    void present(Alert alert) override;

private:
    TraceWriter& trace_;
};

} // namespace zeruv::cli
