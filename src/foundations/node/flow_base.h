#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundations/node/context.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/view_controllable_flow.h"

namespace zeruv {

// The untyped part of AbstractFlow: lifecycle and child flows. A flow owns its context, its view
// and its child flows; its context must hold it weakly.
//
//   start: mark started -> activate the context -> didStart()
//   end:   willEnd() -> end the child flows, last attached first (each ends its own children before
//          itself) and drop them -> resign the context -> mark ended
class FlowBase : public virtual ViewControllableFlow, private LeakTrackedNode {
public:
    void start() final;
    void end() final;
    [[nodiscard]] bool isStarted() const final { return isStarted_; }

    [[nodiscard]] std::shared_ptr<ViewControllable> viewControllable() const final { return viewControllable_; }

    // Keeps `starting` as a child and starts it; does nothing when it is already a child.
    void attach(std::shared_ptr<Flow> starting);
    // Drops `ending` from the children and ends it; does nothing when it is not a child.
    void detach(const std::shared_ptr<Flow>& ending);

    // The child flows, in the order they were attached.
    [[nodiscard]] const std::vector<std::shared_ptr<Flow>>& subFlows() const { return subFlows_; }

    template <typename T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> subFlows() const
    {
        std::vector<std::shared_ptr<T>> typed;
        for (const auto& flow : subFlows_) {
            if (auto match = std::dynamic_pointer_cast<T>(flow)) {
                typed.push_back(std::move(match));
            }
        }
        return typed;
    }

    template <typename T>
    [[nodiscard]] std::shared_ptr<T> firstSubFlow() const
    {
        for (const auto& flow : subFlows_) {
            if (auto match = std::dynamic_pointer_cast<T>(flow)) {
                return match;
            }
        }
        return nullptr;
    }

    // Runs `perform` with the first child flow that is a `T`, if there is one; says whether it ran.
    template <typename T, typename Perform>
    bool withFirstSubFlow(Perform&& perform) const
    {
        const auto flow = firstSubFlow<T>();
        if (!flow) {
            return false;
        }
        std::invoke(std::forward<Perform>(perform), *flow);
        return true;
    }

protected:
    FlowBase(std::shared_ptr<Context> context, std::shared_ptr<ViewControllable> viewControllable);

    virtual void didStart() {}
    virtual void willEnd() {}

private:
    const std::shared_ptr<Context> context_;
    const std::shared_ptr<ViewControllable> viewControllable_;
    std::vector<std::shared_ptr<Flow>> subFlows_;
    bool isStarted_ = false;
};

} // namespace zeruv
