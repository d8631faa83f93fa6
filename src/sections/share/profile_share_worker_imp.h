#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundations/node/abstract_worker.h"
#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "section_contract/data/profile_detail_user.h"
#include "sections/share/get_profile_share_current_user_action.h"
#include "sections/share/get_profile_share_user_action.h"
#include "sections/share/profile_share_analytics.h"
#include "sections/share/profile_share_current_user.h"
#include "sections/share/profile_share_intent.h"
#include "sections/share/profile_share_user.h"
#include "sections/share/profile_share_worker.h"

namespace zeruv {

// Keeps what a share's event says about the people involved while it works, and reports the share
// with it: the host's record of the user the screen shows (looked up again when the screen moves
// to another user; a failed lookup counts as no record) and the viewer's record. Both records are
// kept on the main queue, where the share is reported; until they arrive the shared profile is
// unknown and the viewer has no blend and is not travelling.
class ProfileShareWorkerImp final : public AbstractWorker,
                                    public ProfileShareWorker,
                                    public std::enable_shared_from_this<ProfileShareWorkerImp> {
public:
    ProfileShareWorkerImp(std::shared_ptr<ProfileShareAnalytics> analytics, ProfileShareIntent intent,
                          GetProfileShareCurrentUserAction currentUserAction,
                          GetProfileShareUserAction profileShareUserAction,
                          AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher,
                          std::shared_ptr<MainQueue> mainQueue);

    void trackShare(const ProfileShareOutcome& outcome) override;

protected:
    void didStart() override;
    void willStop() override;

private:
    void followShownUser();
    void followCurrentUser();
    void lookUpProfileShareUser(const std::string& userID);

    const std::shared_ptr<ProfileShareAnalytics> analytics_;
    const ProfileShareIntent intent_;
    const GetProfileShareCurrentUserAction currentUserAction_;
    const GetProfileShareUserAction profileShareUserAction_;
    const AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher_;
    const std::shared_ptr<MainQueue> mainQueue_;
    std::optional<ProfileShareUser> profileShareUser_;
    ProfileShareCurrentUser profileShareCurrentUser_;
    // The lookup of the user shown now; replaced, and so ended, when another user is shown.
    AnyCancellable profileShareUserLookup_;
};

} // namespace zeruv
