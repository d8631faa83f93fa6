/*
 * Makes the identity section's distance line: the stored conversion action turns the record's
 * miles into the viewer's text, which is shown with the distance icon.
 */
#include "profile_info/attributes/distance_profile_info_attribute_factory.h"

#include <utility>

namespace zeruv {

DistanceProfileInfoAttributeFactory::DistanceProfileInfoAttributeFactory(ConvertDistanceAwayAction convertDistanceAway)
    : convertDistanceAway_(std::move(convertDistanceAway))
{}

std::optional<ProfileInfoAttribute>
DistanceProfileInfoAttributeFactory::makeAttribute(const std::optional<ProfileDetailUserInfo>& info) const
{
    // A distance of zero still holds a value, so it passes this check.
    if (!info || !info->distanceInMiles) return std::nullopt;
    return ProfileInfoAttribute{ProfileInfoIconType::distance, convertDistanceAway_(*info->distanceInMiles)};
}

} // namespace zeruv
