#pragma once

#include <chrono>

#include "foundations/node/modal_presentation.h"

class QAbstractAnimation;
class QObject;
class QWidget;

namespace zeruv {

// The default animations of a modal presentation over the window `view` covers: `coverVertical`
// slides the view up from below the window's bottom edge when it enters and down past it when it
// leaves; `crossDissolve` fades it in and out.
//
// The animation starts at once, belongs to `owner` and deletes itself once stopped. When it ends,
// by its last frame or by being set to its end, the view is back where it started and fully
// opaque, so a view taken away can be presented again as it was; an animation destroyed before
// its end leaves that to whoever destroyed it.
QAbstractAnimation& startModalTransition(QWidget& view, ModalTransitionStyle style, bool entering, QObject& owner);

inline constexpr std::chrono::milliseconds modalTransitionDuration{300};

} // namespace zeruv
