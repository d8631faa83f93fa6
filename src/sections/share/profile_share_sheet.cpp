/*
 * Applies the share sheet's rules: it filters the platform's targets against the excluded list and
 * turns how the sheet closed into an outcome.
 */
#include "sections/share/profile_share_sheet.h"

#include <algorithm>
#include <utility>

#include "host/domain/share_interaction.h"

namespace zeruv {

std::vector<std::shared_ptr<ShareActivity>>
ProfileShareSheet::offeredActivities(std::vector<std::shared_ptr<ShareActivity>> activities)
{
    std::erase_if(activities, [](const std::shared_ptr<ShareActivity>& activity) {
        const std::string type = activity->activityType();
        // Each type is copied to a string and looked up among the 13 excluded types; erase_if
        // keeps the remaining activities in their order.
        return std::ranges::find(excludedActivityTypes, std::string_view(type)) != excludedActivityTypes.end();
    });
    return activities;
}

ProfileShareOutcome ProfileShareSheet::outcome(std::optional<std::string> activityType, bool completed)
{
    // A target chosen but not completed counts as cancelButton while shareTargetApp still names
    // it, so outcome("x", false) gives the cancel interaction, target "x" and completed false.
    const ShareInteraction& interaction = completed ? ShareInteraction::activityType : ShareInteraction::cancelButton;
    return ProfileShareOutcome{
        .userActionType = std::string(stringValue(interaction.event)),
        .userActionValue = std::string(interaction.text),
        .shareTargetApp = std::move(activityType),
        .completed = completed,
    };
}

} // namespace zeruv
