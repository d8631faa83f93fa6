#pragma once

#include <memory>

#include "foundations/node/view_controllable.h"

namespace zeruv {

// Wraps the reporting screen in the container the application presents it in (navigation bar,
// sheet style).
class ReportingViewControllableFactory {
public:
    virtual ~ReportingViewControllableFactory() = default;

    virtual std::shared_ptr<ViewControllable> makeContainer(std::shared_ptr<ViewControllable> root) = 0;
};

} // namespace zeruv
