#pragma once

#include <memory>
#include <string>

#include "host/files/file_manager.h"
#include "host/reporting/reporting_view_controllable_factory.h"
#include "host/reporting/user_report_flow.h"
#include "host/reporting/user_report_listener.h"

namespace zeruv {

// Makes the reporting module's screen for a report on one user. The flow holds `listener` weakly.
class UserReportBuilder {
public:
    virtual ~UserReportBuilder() = default;

    virtual std::shared_ptr<UserReportFlow> build(std::weak_ptr<UserReportListener> listener, const std::string& userID,
                                                  const ReportAttachments& attachments,
                                                  std::shared_ptr<ReportingViewControllableFactory> viewFactory) = 0;
};

} // namespace zeruv
