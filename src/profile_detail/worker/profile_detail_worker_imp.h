#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundations/node/abstract_worker.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/main_queue.h"
#include "foundations/streams/passthrough_subject.h"
#include "host/result.h"
#include "profile_detail/actions/get_status_bar_height_sync_action.h"
#include "profile_detail/actions/observe_profile_detail_user_action.h"
#include "profile_detail/actions/page_view_photo_action.h"
#include "profile_detail/actions/profile_share_action.h"
#include "profile_detail/actions/update_user_action.h"
#include "profile_detail/worker/profile_detail_worker.h"
#include "section_contract/data/profile_detail_user.h"
#include "sections/share/profile_share_intent.h"

namespace zeruv {

// Keeps the screen-wide profile subject and the shown user's ID current while it works, and
// performs the screen's requests to the host.
//
// The host may publish profiles on any thread; the worker moves them to the main queue before
// anything of the screen sees them, so the screen's logic and its node tree run on one thread.
class ProfileDetailWorkerImp final : public AbstractWorker,
                                     public ProfileDetailWorker,
                                     public std::enable_shared_from_this<ProfileDetailWorkerImp> {
public:
    // Why a share link was refused.
    enum class ProfileDetailError {
        profileHidden, // the user hid their profile from sharing
    };

    ProfileDetailWorkerImp(ObserveProfileDetailUserAction observeUser, PageViewPhotoAction pageViewPhoto,
                           ProfileShareAction profileShare, UpdateUserAction updateUser,
                           GetStatusBarHeightSyncAction getStatusBarSync,
                           PassthroughSubject<Result<ProfileShareIntent>> shareIntentSubject,
                           CurrentValueSubject<std::optional<ProfileDetailUser>> profileDetailUserSubject,
                           std::shared_ptr<MainQueue> mainQueue);

    void pageViewPhoto(int index) override;
    // Without a user ID, logs and drops the request. Otherwise publishes on the share intent
    // subject the link as a share intent, `profileHidden` for the backend's "user is hidden"
    // refusal, or any other error unchanged.
    void showShare(const std::optional<Photo>& photo) override;
    void updateUser(const std::string& shareLink) override;
    [[nodiscard]] double statusBarHeight() const override;
    [[nodiscard]] std::optional<std::string> userID() const override { return userID_; }

protected:
    void didStart() override;

private:
    void publishShareOutcome(const Result<CreateShareLinkResponse>& result, const std::optional<Photo>& photo);

    const ObserveProfileDetailUserAction observeUser_;
    const PageViewPhotoAction pageViewPhoto_;
    const ProfileShareAction profileShare_;
    const UpdateUserAction updateUser_;
    const GetStatusBarHeightSyncAction getStatusBarSync_;
    const PassthroughSubject<Result<ProfileShareIntent>> shareIntentSubject_;
    const CurrentValueSubject<std::optional<ProfileDetailUser>> profileDetailUserSubject_;
    const std::shared_ptr<MainQueue> mainQueue_;
    std::optional<std::string> userID_;
};

std::string describe(ProfileDetailWorkerImp::ProfileDetailError error);

} // namespace zeruv
