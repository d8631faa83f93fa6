#pragma once

#include "host/reporting/user_report_completion.h"
#include "host/result.h"

namespace zeruv {

// Told how a reporting screen ended. Called on the main thread.
class UserReportListener {
public:
    virtual ~UserReportListener() = default;

    // The user left the reporting screen without sending a report.
    virtual void didCancelReporting() = 0;
    // The report was sent, or sending it failed.
    virtual void didCompleteReporting(const Result<UserReportCompletion>& result) = 0;
};

} // namespace zeruv
