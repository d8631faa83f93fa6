#pragma once

#include <memory>

#include "cli/trace/trace_writer.h"
#include "foundations/streams/main_queue.h"
#include "host/files/file_manager.h"

namespace zeruv::cli {

// A device without files to attach: every request is written to the trace and completes on the
// main queue right after, with no files.
class RecordingFileManager final : public FileManager {
public:
    RecordingFileManager(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue);

    void prepareReportAttachments(const ReportAttachmentRequest& request,
                                  ReportAttachmentsCompletion completion) override;

private:
    TraceWriter& trace_;
    const std::shared_ptr<MainQueue> mainQueue_;
};

} // namespace zeruv::cli
