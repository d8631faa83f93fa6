/*
 * Only stores the view the flow exposes; start and end touch nothing else.
 */
#include "adapters/qt/reporting/qt_user_report_flow.h"

#include <utility>

namespace zeruv {

QtUserReportFlow::QtUserReportFlow(std::shared_ptr<ViewControllable> view) : view_(std::move(view)) {}

} // namespace zeruv
