#pragma once

#include <string>

#include "host/analytics/profile_preview_exit_method.h"
#include "profile_detail/analytics/action_tapped_property.h"
#include "profile_detail/analytics/profile_open_for_user_property.h"

namespace zeruv {

// The screen's analytics. Public so that the host reports opening, closing and viewing a profile
// with the same events the screen uses. Each operation sends exactly one event.
class ProfileDetailAnalyticsProvider {
public:
    virtual ~ProfileDetailAnalyticsProvider() = default;

    virtual void trackMyProfileView() = 0;
    virtual void trackSendBackTapped(const Analytics::ActionTappedProperty& actionTappedProperty) = 0;
    virtual void trackSendMoreOptionsTapped(const Analytics::ActionTappedProperty& actionTappedProperty) = 0;
    virtual void trackRecsProfileCloseForUser(const std::string& userId, ProfilePreviewExitMethod exitMethod,
                                              bool didZingCurrentUser) = 0;
    virtual void trackRecsProfileOpenForUser(const Analytics::ProfileOpenForUserProperty& property) = 0;
};

} // namespace zeruv
