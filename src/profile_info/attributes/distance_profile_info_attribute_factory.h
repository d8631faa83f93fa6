#pragma once

#include "profile_info/attributes/profile_info_attribute_factory.h"
#include "profile_info/distance/convert_distance_away_action.h"

namespace zeruv {

// The distance line, whenever the record knows the distance (zero included).
class DistanceProfileInfoAttributeFactory final : public ProfileInfoAttributeFactory {
public:
    explicit DistanceProfileInfoAttributeFactory(ConvertDistanceAwayAction convertDistanceAway);

    std::optional<ProfileInfoAttribute> makeAttribute(const std::optional<ProfileDetailUserInfo>& info) const override;

private:
    const ConvertDistanceAwayAction convertDistanceAway_;
};

} // namespace zeruv
