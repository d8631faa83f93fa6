/*
 * Builds the AnyCancellable that wraps a plain function in a cancel node, which runs that function
 * at most once.
 */
#include "foundations/streams/any_cancellable.h"

#include <mutex>
#include <utility>

namespace zeruv {

namespace {

class ActionNode final : public detail::CancelNode {
public:
    explicit ActionNode(std::function<void()> action) : action_(std::move(action)) {}

    void cancel() noexcept override
    {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            // The swap leaves action_ empty, so a repeated or concurrent cancel finds nothing to
            // run; the action itself runs outside the lock.
            action.swap(action_);
        }
        if (action) action();
    }

private:
    std::mutex mutex_;
    std::function<void()> action_;
};

} // namespace

// The cast picks the node-pointer constructor, which adds the first handle and reference.
AnyCancellable::AnyCancellable(std::function<void()> onCancel)
    : AnyCancellable(static_cast<detail::CancelNode*>(new ActionNode(std::move(onCancel))))
{}

} // namespace zeruv
