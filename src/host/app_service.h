#pragma once

#include "host/rect.h"

namespace zeruv {

// What the application knows about its own window.
class AppService {
public:
    virtual ~AppService() = default;

    // Where the status bar is drawn, in window points; zero height when it is hidden.
    virtual Rect statusBarFrame() const = 0;
};

} // namespace zeruv
