#pragma once

#include <memory>

#include "cli/scenario/scenario.h"
#include "cli/standins/latest_child.h"
#include "cli/trace/trace_writer.h"
#include "foundations/streams/any_cancellable.h"
#include "host/gamepad/gamepad_module_bridging_builder.h"
#include "host/reporting/user_report_builder.h"

namespace zeruv::cli {

// The children of the screen that the module does not make itself. Each is a StandInFlow whose
// attaching and detaching the trace shows as "child" events; those the user can act on remember
// the child shown last, and say false when the scenario acts on one that is not attached.

// The reporting module's screen, in the container the host's factory makes; the scenario ends it.
class StandInUserReportBuilder final : public UserReportBuilder {
public:
    explicit StandInUserReportBuilder(TraceWriter& trace) : trace_(trace) {}

    std::shared_ptr<UserReportFlow> build(std::weak_ptr<UserReportListener> listener, const std::string& userID,
                                          const ReportAttachments& attachments,
                                          std::shared_ptr<ReportingViewControllableFactory> viewFactory) override;

    bool cancel() const;
    // The report on the user the screen was opened for has been sent.
    bool complete() const;
    bool fail(const Error& error) const;

private:
    TraceWriter& trace_;
    LatestChild<UserReportListener> latest_;
    std::string userID_;
};

class StandInReportingViewFactory final : public ReportingViewControllableFactory {
public:
    std::shared_ptr<ViewControllable> makeContainer(std::shared_ptr<ViewControllable> root) override;
};

// The action-button row. It writes every configuration it is given to the trace
// ("actionButtons"); the scenario taps its buttons.
class StandInGamepadBuilder final : public GamepadModuleBridgingBuilder {
public:
    // The height the row asks for, in points.
    static constexpr double rowHeight = 88;

    explicit StandInGamepadBuilder(TraceWriter& trace) : trace_(trace) {}

    std::shared_ptr<GamepadModuleBridgingFlow> build(std::weak_ptr<GamepadModuleBridgingListener> listener,
                                                     AnyPublisher<GamepadModuleBridgingConfig> config) override;

    bool tap(ActionButton button) const;

private:
    TraceWriter& trace_;
    LatestChild<GamepadModuleBridgingListener> latest_;
};

} // namespace zeruv::cli
