#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "host/instant.h"

namespace zeruv {

class LocalizeAgeAction {
public:
    virtual ~LocalizeAgeAction() = default;

    // The age as the viewer's locale writes the bare number, or none without a birth date or an
    // age.
    virtual std::optional<std::string> operator()(std::optional<Instant> birthdate) const = 0;
};

} // namespace zeruv
