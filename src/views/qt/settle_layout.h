#pragma once

class QWidget;

namespace zeruv {

// Runs posted events until no view under `root` (itself included) moves or resizes any more, for
// at most `maximumRounds` rounds. A size change travels one level of the tree per round of posted
// layout requests, so a single pass can leave deep views drawn at their former size; rendering
// offscreen calls this first.
void settleLayout(QWidget& root, int maximumRounds = 64);

} // namespace zeruv
