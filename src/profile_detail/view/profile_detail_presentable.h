#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "host/point.h"
#include "profile_detail/view/profile_detail_receiver.h"

namespace zeruv {

// The screen's view as its context drives it. Called on the main thread.
class ProfileDetailPresentable {
public:
    virtual ~ProfileDetailPresentable() = default;

    // Where the user's taps go; the view holds it weakly.
    virtual void setReceiver(std::weak_ptr<ProfileDetailReceiver> receiver) = 0;
    // Scrolls the page so that its content offset becomes `offset`, animated over `duration`,
    // then runs `completion`.
    virtual void animateContentOffset(Point offset, std::chrono::milliseconds duration,
                                      std::function<void()> completion) = 0;
};

} // namespace zeruv
