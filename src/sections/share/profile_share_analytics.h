/*
 * An interface for reporting one share: the caller passes the intent, the outcome and the current
 * user, plus the shared user when it is known, all by const reference.
 */
#pragma once

#include <optional>

#include "sections/share/profile_share_current_user.h"
#include "sections/share/profile_share_intent.h"
#include "sections/share/profile_share_outcome.h"
#include "sections/share/profile_share_user.h"

namespace zeruv {

// Sends the event of one closed share sheet.
class ProfileShareAnalytics {
public:
    virtual ~ProfileShareAnalytics() = default;

    virtual void trackShare(const ProfileShareIntent& intent, const ProfileShareOutcome& outcome,
                            const ProfileShareCurrentUser& currentUser,
                            const std::optional<ProfileShareUser>& user) = 0;
};

} // namespace zeruv
