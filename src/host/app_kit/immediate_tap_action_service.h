#pragma once

#include <functional>
#include <utility>

#include "host/app_kit/tap_action_service.h"

namespace zeruv {

// Runs every tap's action at once and adds nothing to it: for hosts without tap feedback.
class ImmediateTapActionService final : public TapActionService {
public:
    void perform(std::function<void()> action) override { action(); }
};

} // namespace zeruv
