#pragma once

#include <functional>

namespace zeruv {

class ViewControllable;

// Animates a custom modal presentation. Whoever presents a view controllable asks its
// transition delegate, when it has one, instead of using the default animation.
class TransitionDelegate {
public:
    virtual ~TransitionDelegate() = default;

    virtual void animatePresentation(ViewControllable& presented, std::function<void()> completion) = 0;
    virtual void animateDismissal(ViewControllable& presented, std::function<void()> completion) = 0;
};

} // namespace zeruv
