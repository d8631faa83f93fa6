#include "foundations/node/flow_base.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace zeruv {

FlowBase::FlowBase(std::shared_ptr<Context> context, std::shared_ptr<ViewControllable> viewControllable)
    : context_(std::move(context)), viewControllable_(std::move(viewControllable))
{}

void FlowBase::start()
{
    if (isStarted_) {
        return;
    }
    isStarted_ = true;
    context_->activate();
    didStart();
}

void FlowBase::end()
{
    if (!isStarted_) {
        return;
    }
    willEnd();
    // Taken out first so that a child's ending cannot change the list being walked.
    const auto ending = std::exchange(subFlows_, {});
    for (const auto& child : ending | std::views::reverse) {
        child->end();
    }
    context_->resignActive();
    isStarted_ = false;
}

void FlowBase::attach(std::shared_ptr<Flow> starting)
{
    if (!starting || std::ranges::find(subFlows_, starting) != subFlows_.end()) {
        return;
    }
    subFlows_.push_back(starting);
    starting->start();
}

void FlowBase::detach(const std::shared_ptr<Flow>& ending)
{
    const auto found = std::ranges::find(subFlows_, ending);
    if (found == subFlows_.end()) {
        return;
    }
    // Kept alive while it ends: the list no longer owns it.
    const auto child = *found;
    subFlows_.erase(found);
    child->end();
}

} // namespace zeruv
