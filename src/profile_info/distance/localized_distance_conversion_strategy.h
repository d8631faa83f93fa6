#pragma once

#include <memory>
#include <string_view>

#include "host/localization/localizer.h"
#include "profile_info/distance/distance_conversion_strategy.h"

namespace zeruv {

// A strategy whose texts come from the "Localized" table.
class LocalizedDistanceConversionStrategy : public DistanceConversionStrategy {
public:
    UnitLength unit() const final { return unit_; }
    std::string lessThanOneUnitText() const final;
    std::string unitsAwayText(std::int64_t units) const final;

protected:
    // A key of the table and its English text.
    struct Text {
        std::string_view key;
        std::string_view english;
    };

    // `unitsAway` has one whole-number placeholder.
    LocalizedDistanceConversionStrategy(std::shared_ptr<const Localizer> localizer, UnitLength unit,
                                        Text lessThanOneUnit, Text unitsAway);

private:
    const std::shared_ptr<const Localizer> localizer_;
    const UnitLength unit_;
    const Text lessThanOneUnit_;
    const Text unitsAway_;
};

} // namespace zeruv
