/*
 * Builds the user report flow: a new UserReportViewController for the user, wrapped in the view
 * factory's container when there is one, and handed to a QtUserReportFlow that only exposes it.
 */
#include "adapters/qt/reporting/qt_user_report_builder.h"

#include <utility>

#include "adapters/qt/reporting/qt_user_report_flow.h"
#include "adapters/qt/reporting/user_report_view_controller.h"
#include "foundations/streams/log.h"

namespace zeruv {

QtUserReportBuilder::QtUserReportBuilder(std::shared_ptr<MainQueue> mainQueue) : mainQueue_(std::move(mainQueue)) {}

std::shared_ptr<UserReportFlow>
QtUserReportBuilder::build(std::weak_ptr<UserReportListener> listener, const std::string& userID,
                           const ReportAttachments& /*attachments*/,
                           std::shared_ptr<ReportingViewControllableFactory> viewFactory)
{
    // Typed as ViewControllable so it can go straight to makeContainer or to the flow.
    std::shared_ptr<ViewControllable> screen =
        std::make_shared<UserReportViewController>(mainQueue_, std::move(listener), userID);
    if (viewFactory == nullptr) {
        log(5, [] { return AnyLoggable{"No container for the reporting screen: it is presented bare"}; });
        // Without a factory, the flow's view is the screen itself, with no bar and no title.
        return std::make_shared<QtUserReportFlow>(std::move(screen));
    }
    return std::make_shared<QtUserReportFlow>(viewFactory->makeContainer(std::move(screen)));
}

} // namespace zeruv
