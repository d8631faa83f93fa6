#pragma once

#include <memory>

#include <unicode/locid.h>

#include "host/localization/localizer.h"

namespace zeruv {

class DistanceProfileInfoAttributePluginDependency {
public:
    virtual ~DistanceProfileInfoAttributePluginDependency() = default;

    // The viewer's locale; decides kilometres or miles.
    [[nodiscard]] virtual icu::Locale locale() const = 0;
    // The texts of the distance line.
    [[nodiscard]] virtual std::shared_ptr<const Localizer> localizer() const = 0;
};

} // namespace zeruv
