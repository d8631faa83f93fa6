#pragma once

#include <memory>
#include <vector>

#include "host/share/share_activity.h"

namespace zeruv {

// The share targets the platform offers, in the order a share sheet lists them.
class ShareActivityProvider {
public:
    virtual ~ShareActivityProvider() = default;

    [[nodiscard]] virtual std::vector<std::shared_ptr<ShareActivity>> activities() const = 0;
};

} // namespace zeruv
