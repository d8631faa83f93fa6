#pragma once

#include <functional>
#include <memory>

#include "foundations/node/view_controllable.h"

namespace zeruv {

// Presents view controllables modally over the application and takes them away again. Called on
// the main thread; completions run there once the transition has finished.
class ViewControllableNavigator {
public:
    using Completion = std::function<void()>;

    virtual ~ViewControllableNavigator() = default;

    // Shows `presented` as its modal presentation asks; `completion` may be empty.
    virtual void present(std::shared_ptr<ViewControllable> presented, bool animated, Completion completion) = 0;
    // Takes `presented` off the screen; `completion` may be empty.
    virtual void dismiss(std::shared_ptr<ViewControllable> presented, bool animated, Completion completion) = 0;
};

} // namespace zeruv
