#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/share/share_activity.h"
#include "host/share/share_activity_type.h"
#include "sections/share/profile_share_outcome.h"

namespace zeruv {

// The rules every share sheet view follows: which targets it leaves out and what it reports when
// it closes.
struct ProfileShareSheet {
    // The platform's targets a profile is never shared to.
    static constexpr std::array<std::string_view, 13> excludedActivityTypes{
        ShareActivityType::saveToCameraRoll, ShareActivityType::print,
        ShareActivityType::assignToContact,  ShareActivityType::addToReadingList,
        ShareActivityType::postToFlickr,     ShareActivityType::postToVimeo,
        ShareActivityType::postToFacebook,   ShareActivityType::postToTwitter,
        ShareActivityType::postToWeibo,      ShareActivityType::mail,
        ShareActivityType::openInIBooks,     ShareActivityType::postToTencentWeibo,
        ShareActivityType::markupAsPDF,
    };

    // `activities` less the excluded ones, in their order.
    static std::vector<std::shared_ptr<ShareActivity>>
    offeredActivities(std::vector<std::shared_ptr<ShareActivity>> activities);

    // The outcome of a sheet closed on the target `activityType` (absent when closed without
    // choosing one); `completed` tells whether the target took the share.
    static ProfileShareOutcome outcome(std::optional<std::string> activityType, bool completed);
};

} // namespace zeruv
