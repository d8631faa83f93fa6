/*
 * Wraps the reporting screen in a ReportingContainerViewController, after casting it down to a
 * ViewController.
 */
#include "adapters/qt/reporting/qt_reporting_view_controllable_factory.h"

#include "adapters/qt/reporting/reporting_container_view_controller.h"
#include "foundations/streams/log.h"

namespace zeruv {

std::shared_ptr<ViewControllable>
QtReportingViewControllableFactory::makeContainer(std::shared_ptr<ViewControllable> root)
{
    auto controller = std::dynamic_pointer_cast<ViewController>(root);
    // A root that is not a ViewController, a null one included, becomes null here. The container
    // is still made, so the caller always gets a screen to present.
    if (controller == nullptr)
        log(5, [] { return AnyLoggable{"The reporting container can only hold a ViewController"}; });
    return std::make_shared<ReportingContainerViewController>(std::move(controller));
}

} // namespace zeruv
