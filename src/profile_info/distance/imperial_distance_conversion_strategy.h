/*
 * Declares the miles strategy, which needs only a localizer because its constructor sets its unit
 * and texts.
 */
#pragma once

#include <memory>

#include "profile_info/distance/localized_distance_conversion_strategy.h"

namespace zeruv {

// Miles.
class ImperialDistanceConversionStrategy final : public LocalizedDistanceConversionStrategy {
public:
    explicit ImperialDistanceConversionStrategy(std::shared_ptr<const Localizer> localizer);
};

} // namespace zeruv
