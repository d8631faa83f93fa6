#pragma once

#include <string>

#include "host/domain/share_profile_item_source.h"
#include "host/image/image_service.h"

namespace zeruv {

// One target a share sheet offers: an app or an action the shared item goes to.
class ShareActivity {
public:
    virtual ~ShareActivity() = default;

    // Who the target is (see ShareActivityType); the analytics backend records it.
    [[nodiscard]] virtual std::string activityType() const = 0;
    // The target's name under its icon.
    [[nodiscard]] virtual std::string title() const = 0;
    // The target's icon, square; empty for none.
    [[nodiscard]] virtual EncodedImage icon() const = 0;
    // Hands `item` to the target; false when the target did not take it (the user backed out of
    // it, or it could not open). Called on the main thread.
    virtual bool perform(const ShareItem& item) = 0;
};

} // namespace zeruv
