#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/result.h"

namespace zeruv {

// Which user a report is about, so the files attached to it can be gathered.
struct ReportAttachmentRequest {
    std::string userID;

    bool operator==(const ReportAttachmentRequest&) const = default;
};

// Files to send with a user report (logs, screenshots), as paths on the device.
struct ReportAttachments {
    std::vector<std::string> filePaths{};

    bool operator==(const ReportAttachments&) const = default;
};

// The application's files.
class FileManager {
public:
    using ReportAttachmentsCompletion = std::function<void(Result<ReportAttachments>)>;

    virtual ~FileManager() = default;

    // Gathers the files for a report on `request.userID`; `completion` runs once, on the main
    // thread, with the files or why there are none.
    virtual void prepareReportAttachments(const ReportAttachmentRequest& request,
                                          ReportAttachmentsCompletion completion) = 0;
};

} // namespace zeruv
