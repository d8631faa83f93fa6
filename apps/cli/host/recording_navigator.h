#pragma once

#include <memory>

#include "cli/trace/trace_writer.h"
#include "foundations/streams/main_queue.h"
#include "host/navigation/view_controllable_navigator.h"

namespace zeruv::cli {

// Writes every presentation and dismissal to the trace ("present", "dismiss"). Transitions take
// no time: completions run on the main queue right after.
class RecordingNavigator final : public ViewControllableNavigator {
public:
    RecordingNavigator(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue);

    void present(std::shared_ptr<ViewControllable> presented, bool animated, Completion completion) override;
    void dismiss(std::shared_ptr<ViewControllable> presented, bool animated, Completion completion) override;

private:
    void complete(Completion completion);

    TraceWriter& trace_;
    const std::shared_ptr<MainQueue> mainQueue_;
};

} // namespace zeruv::cli
