#pragma once

#include <memory>
#include <vector>

#include "host/share/share_activity_provider.h"

namespace zeruv {

// The share targets of a desktop host, in this order: copying the link to the clipboard, and a
// draft in the user's mail application (through the desktop's "mailto:" handler, so it is another
// application's target, not the platform's own mail sheet). Needs a QGuiApplication; perform them
// on its thread.
class DesktopShareActivities final : public ShareActivityProvider {
public:
    DesktopShareActivities();

    std::vector<std::shared_ptr<ShareActivity>> activities() const override { return activities_; }

private:
    const std::vector<std::shared_ptr<ShareActivity>> activities_;
};

} // namespace zeruv
