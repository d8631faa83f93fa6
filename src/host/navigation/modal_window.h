#pragma once

#include "host/navigation/alert.h"

namespace zeruv {

// The application's stack of modal windows; alerts go on top of whatever is shown. Called on the
// main thread.
class ModalWindow {
public:
    virtual ~ModalWindow() = default;

    virtual void present(Alert alert) = 0;
};

} // namespace zeruv
