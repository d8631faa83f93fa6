#pragma once

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "cli/standins/named_view.h"
#include "cli/trace/trace_writer.h"
#include "foundations/node/leak_tracked_node.h"

namespace zeruv::cli {

// A child flow of the screen that the module does not make itself: a view, and a trace event of
// `kind` with `fields` and "event": "attached" or "detached" as its parent starts and ends it.
template <class FlowInterface>
class StandInFlow : public FlowInterface, private LeakTrackedNode {
public:
    StandInFlow(TraceWriter& trace, std::string kind, nlohmann::ordered_json fields,
                std::shared_ptr<ViewControllable> view)
        : trace_(trace), kind_(std::move(kind)), fields_(std::move(fields)), view_(std::move(view))
    {}

    void start() override
    {
        if (isStarted_) return;
        isStarted_ = true;
        traceEvent("attached");
    }

    void end() override
    {
        if (!isStarted_) return;
        isStarted_ = false;
        traceEvent("detached");
    }

    [[nodiscard]] bool isStarted() const override { return isStarted_; }
    [[nodiscard]] std::shared_ptr<ViewControllable> viewControllable() const override { return view_; }

private:
    void traceEvent(const char* event)
    {
        nlohmann::ordered_json fields = fields_;
        fields["event"] = event;
        trace_.write(kind_, fields);
    }

    TraceWriter& trace_;
    const std::string kind_;
    const nlohmann::ordered_json fields_;
    const std::shared_ptr<ViewControllable> view_;
    bool isStarted_ = false;
};

} // namespace zeruv::cli
