/*
 * Handles each attachment request by writing one "host" trace line with the user ID, then posting
 * the completion to the main queue with an empty ReportAttachments.
 */
#include "cli/host/recording_file_manager.h"

#include <utility>

namespace zeruv::cli {

RecordingFileManager::RecordingFileManager(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue)
    : trace_(trace), mainQueue_(std::move(mainQueue))
{}

void RecordingFileManager::prepareReportAttachments(const ReportAttachmentRequest& request,
                                                    ReportAttachmentsCompletion completion)
{
    trace_.write("host", {{"call", "prepareReportAttachments"}, {"userID", request.userID}});
    // The completion is moved into the posted task and not called inline.
    mainQueue_->async([completion = std::move(completion)] { completion(ReportAttachments{}); });
}

} // namespace zeruv::cli
