#pragma once

#include <memory>

#include "foundations/node/transition_delegate.h"

namespace zeruv {

enum class ModalPresentationStyle { automatic, fullScreen };

enum class ModalTransitionStyle { coverVertical, crossDissolve };

// How a view controllable wants to be presented modally; read by whoever presents it.
struct ModalPresentation {
    ModalPresentationStyle style = ModalPresentationStyle::automatic;
    ModalTransitionStyle transition = ModalTransitionStyle::coverVertical;
    std::shared_ptr<TransitionDelegate> transitionDelegate;
};

} // namespace zeruv
