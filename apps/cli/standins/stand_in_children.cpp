#include "cli/standins/stand_in_children.h"

#include <utility>

#include "cli/standins/named_view.h"
#include "cli/standins/stand_in_flow.h"
#include "cli/trace/trace_json.h"

namespace zeruv::cli {

namespace {

// Every child made here shares the kind "child"; `fields` are copied into each attached or
// detached event, with "event" added.
template <class FlowInterface>
std::shared_ptr<StandInFlow<FlowInterface>> makeChild(TraceWriter& trace, nlohmann::ordered_json fields,
                                                      std::shared_ptr<ViewControllable> view)
{
    return std::make_shared<StandInFlow<FlowInterface>>(trace, "child", std::move(fields), std::move(view));
}

template <class FlowInterface>
std::shared_ptr<StandInFlow<FlowInterface>> makeChild(TraceWriter& trace, const std::string& name)
{
    return makeChild<FlowInterface>(trace, {{"child", name}}, std::make_shared<NamedView>(name));
}

class StandInGamepadFlow final : public StandInFlow<GamepadModuleBridgingFlow> {
public:
    // The subscription is a member, so configurations are traced only for as long as this flow
    // object lives.
    StandInGamepadFlow(TraceWriter& trace, const AnyPublisher<GamepadModuleBridgingConfig>& config)
        : StandInFlow(trace, "child", {{"child", "actionButtons"}}, std::make_shared<NamedView>("actionButtons")),
          // The trace outlives every screen it records.
          configSubscription_(config.sink([&trace](const GamepadModuleBridgingConfig& value) {
              // Each configuration the publisher delivers becomes its own "actionButtons" event,
              // converted by the GamepadModuleBridgingConfig overload of traceJson.
              trace.write("actionButtons", {{"config", traceJson(value)}});
          }))
    {}

    // The same constant the builder publishes, so the row's requested height and
    // StandInGamepadBuilder::rowHeight cannot disagree.
    [[nodiscard]] double height() const override { return StandInGamepadBuilder::rowHeight; }

private:
    AnyCancellable configSubscription_;
};

} // namespace

std::shared_ptr<UserReportFlow>
StandInUserReportBuilder::build(std::weak_ptr<UserReportListener> listener, const std::string& userID,
                                const ReportAttachments& attachments,
                                std::shared_ptr<ReportingViewControllableFactory> viewFactory)
{
    // The attachments are traced only as their file paths. The flow's view is whatever the host's
    // factory returns for the "reporting" view; with StandInReportingViewFactory it is named
    // "reporting in its container".
    auto flow = makeChild<UserReportFlow>(
        trace_, {{"child", "reporting"}, {"userID", userID}, {"attachments", attachments.filePaths}},
        viewFactory->makeContainer(std::make_shared<NamedView>("reporting")));
    // Replaces the previous child, whose listener the scenario can no longer reach.
    latest_.remember(flow, std::move(listener));
    // Kept for complete(), which reports the user of the most recent build.
    userID_ = userID;
    return flow;
}

bool StandInUserReportBuilder::cancel() const
{
    // Null when no child was built, the latest one has ended or been destroyed, or its listener is
    // gone; the method then returns false without calling anything.
    const auto listener = latest_.listenerWhileAttached();
    if (listener) listener->didCancelReporting();
    return listener != nullptr;
}

bool StandInUserReportBuilder::complete() const
{
    const auto listener = latest_.listenerWhileAttached();
    if (listener) listener->didCompleteReporting(UserReportCompletion{userID_});
    return listener != nullptr;
}

bool StandInUserReportBuilder::fail(const Error& error) const
{
    const auto listener = latest_.listenerWhileAttached();
    // Failure goes through the same completion callback as success, carrying the error instead of
    // a UserReportCompletion.
    if (listener) listener->didCompleteReporting(std::unexpected(error));
    return listener != nullptr;
}

std::shared_ptr<ViewControllable> StandInReportingViewFactory::makeContainer(std::shared_ptr<ViewControllable> root)
{
    // `root` is dereferenced, so it must not be null. For example, a NamedView named "reporting"
    // yields "reporting in its container", while a view without a trace name yields its readable
    // type name followed by the same suffix.
    return std::make_shared<NamedView>(viewName(*root) + " in its container");
}

std::shared_ptr<GamepadModuleBridgingFlow>
StandInGamepadBuilder::build(std::weak_ptr<GamepadModuleBridgingListener> listener,
                             AnyPublisher<GamepadModuleBridgingConfig> config)
{
    auto flow = std::make_shared<StandInGamepadFlow>(trace_, config);
    latest_.remember(flow, std::move(listener));
    return flow;
}

bool StandInGamepadBuilder::tap(ActionButton button) const
{
    const auto listener = latest_.listenerWhileAttached();
    // Only a missing or detached child gives false; every listed button calls its matching
    // listener method and then returns true.
    if (!listener) return false;
    switch (button) {
    case ActionButton::rewind:
        listener->gamepadDidTapRewind();
        break;
    case ActionButton::pass:
        listener->gamepadDidTapPass();
        break;
    case ActionButton::zing:
        listener->gamepadDidTapZing();
        break;
    case ActionButton::like:
        listener->gamepadDidTapLike();
        break;
    case ActionButton::boost:
        listener->gamepadDidTapBoost();
        break;
    }
    return true;
}

} // namespace zeruv::cli
