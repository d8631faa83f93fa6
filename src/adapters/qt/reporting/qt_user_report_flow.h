#pragma once

#include <memory>

#include "foundations/node/leak_tracked_node.h"
#include "host/reporting/user_report_flow.h"

namespace zeruv {

// The demo's reporting screen as a child flow: its view is the screen in its container. The
// screen tells its listener itself, so starting and ending the flow only marks it.
class QtUserReportFlow final : public UserReportFlow, private LeakTrackedNode {
public:
    explicit QtUserReportFlow(std::shared_ptr<ViewControllable> view);

    void start() override { isStarted_ = true; }
    void end() override { isStarted_ = false; }
    [[nodiscard]] bool isStarted() const override { return isStarted_; }

    [[nodiscard]] std::shared_ptr<ViewControllable> viewControllable() const override { return view_; }

private:
    const std::shared_ptr<ViewControllable> view_;
    bool isStarted_ = false;
};

} // namespace zeruv
