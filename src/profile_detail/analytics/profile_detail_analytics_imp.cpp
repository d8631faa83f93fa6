/*
 * Stores the events provider and the user subject; userStream later hands out the subject as a
 * publisher.
 */
#include "profile_detail/analytics/profile_detail_analytics_imp.h"

#include <utility>

namespace zeruv {

ProfileDetailAnalyticsImp::ProfileDetailAnalyticsImp(std::shared_ptr<ProfileDetailAnalyticsProvider> provider,
                                                     CurrentValueSubject<User> userStream)
    : provider_(std::move(provider)), userStream_(std::move(userStream))
{}

} // namespace zeruv
