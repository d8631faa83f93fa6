/*
 * Flattens one share into a single ProfileShareProperty and passes it to the provider, which also
 * supplies the session ID. The text fields come from stringValue of the intent's source and origin
 * and of the sheet type, each copied into a string.
 */
#include "sections/share/profile_share_analytics_imp.h"

#include <string>
#include <utility>

#include "host/domain/share_sheet_type.h"
#include "sections/share/profile_share_property.h"

namespace zeruv {

ProfileShareAnalyticsImp::ProfileShareAnalyticsImp(std::shared_ptr<ProfileShareAnalyticsProvider> provider)
    : provider_(std::move(provider))
{}

void ProfileShareAnalyticsImp::trackShare(const ProfileShareIntent& intent, const ProfileShareOutcome& outcome,
                                          const ProfileShareCurrentUser& currentUser,
                                          const std::optional<ProfileShareUser>& user)
{
    // Fields of the shared user stay empty when user is empty, and referralURL stays empty when
    // the intent has no response; the outcome's and the current user's fields are copied in every
    // case.
    provider_->send(Analytics::ProfileShareProperty{
        .shareSource = std::string(stringValue(intent.source())),
        .shareAction = std::string(stringValue(intent.origin())),
        .sessionId = provider_->sessionID(),
        // This sheet is always the platform's own.
        .shareType = std::string(stringValue(ShareSheetType::native)),
        .userActionType = outcome.userActionType,
        .userActionValue = outcome.userActionValue,
        .shareTargetApp = outcome.shareTargetApp,
        .completed = outcome.completed,
        .referralURL = intent.response() ? intent.response()->link : std::nullopt,
        .otherId = user ? user->userID : std::nullopt,
        .blend = currentUser.blend,
        .userTraveling = currentUser.isTraveling,
        .didZing = user ? std::optional(user->didZing) : std::nullopt,
        .recTraveling = user ? std::optional(user->recTraveling) : std::nullopt,
    });
}

} // namespace zeruv
