#pragma once

#include <memory>

#include "host/reporting/reporting_view_controllable_factory.h"

namespace zeruv {

// Puts the reporting screen in a ReportingContainerViewController. A screen that is not a
// ViewController cannot be shown in it: that is logged, and the container shows only its bar.
class QtReportingViewControllableFactory final : public ReportingViewControllableFactory {
public:
    std::shared_ptr<ViewControllable> makeContainer(std::shared_ptr<ViewControllable> root) override;
};

} // namespace zeruv
