#pragma once

#include <memory>
#include <string>

#include "foundations/streams/main_queue.h"
#include "host/reporting/user_report_builder.h"

namespace zeruv {

// Makes the reporting screen the demo has in place of the reporting module: a
// UserReportViewController on the user, in the container `viewFactory` makes, as a
// QtUserReportFlow. The screen tells `listener`, held weakly, on the thread of the main queue.
// The attachments are not used, since nothing is sent; without a view factory the screen is
// presented bare, and that is logged.
class QtUserReportBuilder final : public UserReportBuilder {
public:
    explicit QtUserReportBuilder(std::shared_ptr<MainQueue> mainQueue);

    std::shared_ptr<UserReportFlow> build(std::weak_ptr<UserReportListener> listener, const std::string& userID,
                                          const ReportAttachments& attachments,
                                          std::shared_ptr<ReportingViewControllableFactory> viewFactory) override;

private:
    const std::shared_ptr<MainQueue> mainQueue_;
};

} // namespace zeruv
