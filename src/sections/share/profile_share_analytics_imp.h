#pragma once

#include <memory>
#include <optional>

#include "foundations/node/abstract_worker.h"
#include "sections/share/profile_share_analytics.h"
#include "sections/share/profile_share_analytics_provider.h"

namespace zeruv {

// Describes a closed sheet to the provider: where the share began and what it carried (from the
// intent), how the sheet closed (the outcome), the sheet's session, and the viewer and the shared
// profile as far as they are known. Nothing is sent about friends or a target user.
class ProfileShareAnalyticsImp final : public AbstractWorker, public ProfileShareAnalytics {
public:
    explicit ProfileShareAnalyticsImp(std::shared_ptr<ProfileShareAnalyticsProvider> provider);

    void trackShare(const ProfileShareIntent& intent, const ProfileShareOutcome& outcome,
                    const ProfileShareCurrentUser& currentUser, const std::optional<ProfileShareUser>& user) override;

private:
    const std::shared_ptr<ProfileShareAnalyticsProvider> provider_;
};

} // namespace zeruv
