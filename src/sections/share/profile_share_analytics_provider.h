#pragma once

#include <string>

#include "sections/share/profile_share_property.h"

namespace zeruv {

// Sends a share's event to the application's analytics service, under one session per sheet.
class ProfileShareAnalyticsProvider {
public:
    virtual ~ProfileShareAnalyticsProvider() = default;

    // The sheet's session: a random UUID in its standard text form.
    [[nodiscard]] virtual const std::string& sessionID() const = 0;
    virtual void send(const Analytics::ProfileShareProperty& property) = 0;
};

} // namespace zeruv
