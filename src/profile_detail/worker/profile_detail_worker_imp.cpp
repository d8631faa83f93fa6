/*
 * Carries out the profile screen's requests to the host, keyed by the ID of the user last
 * received. didStart moves the user stream onto the main queue once and feeds it both to the
 * screen-wide profile subject and, mapped to its ID, into userID_; the request methods read that
 * ID. showShare subscribes to the share action and turns each result into either a share intent or
 * an error on the share subject.
 */
#include "profile_detail/worker/profile_detail_worker_imp.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundations/streams/assign.h"
#include "foundations/streams/log.h"
#include "foundations/streams/map.h"
#include "foundations/streams/receive_on.h"
#include "host/api_error.h"

namespace zeruv {

namespace {

std::string lowercased(std::string text)
{
    // Each byte goes through unsigned char because std::tolower on a negative char value is
    // undefined.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The backend refuses links to hidden profiles with this status and message; the message's letter
// case has varied between backend versions.
Error shareError(const Error& error)
{
    const auto* apiError = error.as<APIError>();
    // A 403 whose description is "User Is Hidden" lowercases to a match and becomes profileHidden.
    // A 403 with another message, or an error that is not an APIError, passes through unchanged.
    if (apiError && apiError->code == 403 && lowercased(apiError->description) == "user is hidden") {
        return ProfileDetailWorkerImp::ProfileDetailError::profileHidden;
    }
    return error;
}

} // namespace

ProfileDetailWorkerImp::ProfileDetailWorkerImp(
    ObserveProfileDetailUserAction observeUser, PageViewPhotoAction pageViewPhoto, ProfileShareAction profileShare,
    UpdateUserAction updateUser, GetStatusBarHeightSyncAction getStatusBarSync,
    PassthroughSubject<Result<ProfileShareIntent>> shareIntentSubject,
    CurrentValueSubject<std::optional<ProfileDetailUser>> profileDetailUserSubject,
    std::shared_ptr<MainQueue> mainQueue)
    : observeUser_(std::move(observeUser)), pageViewPhoto_(std::move(pageViewPhoto)),
      profileShare_(std::move(profileShare)), updateUser_(std::move(updateUser)),
      getStatusBarSync_(std::move(getStatusBarSync)), shareIntentSubject_(std::move(shareIntentSubject)),
      profileDetailUserSubject_(std::move(profileDetailUserSubject)), mainQueue_(std::move(mainQueue))
{}

void ProfileDetailWorkerImp::didStart()
{
    // Both subscriptions below start from this main-queue stream, so userID_ is written on the
    // main thread, where the request methods read it.
    const auto users = observeUser_().receiveOn(mainQueue_);
    users
        .sink(weak_from_this(),
              [](ProfileDetailWorkerImp& self, const std::optional<ProfileDetailUser>& user) {
                  self.profileDetailUserSubject_.send(user);
              })
        .store(cancellables);
    users
        .map([](const std::optional<ProfileDetailUser>& user) {
            // A nullopt user clears userID_, so later requests see no ID.
            return user ? std::optional<std::string>(user->userID) : std::nullopt;
        })
        .assign(&ProfileDetailWorkerImp::userID_, weak_from_this())
        .store(cancellables);
}

void ProfileDetailWorkerImp::pageViewPhoto(int index)
{
    // Passes userID_ as it is, even when no ID is known; the action receives the optional.
    pageViewPhoto_(userID_, index);
}

void ProfileDetailWorkerImp::showShare(const std::optional<Photo>& photo)
{
    // Without an ID, no share request is made and nothing is published on the share subject.
    if (!userID_) {
        log(
            4, [] { return AnyLoggable{"Unexpected - UserID doesn't exist"}; }, {},
            SourceLocation{"ProfileDetailWorker", 82, "showShare(_:)"});
        return;
    }
    profileShare_(*userID_)
        .sink(weak_from_this(),
              [photo](ProfileDetailWorkerImp& self, const Result<CreateShareLinkResponse>& result) {
                  // The photo is captured by copy, so it is still there when the result arrives
                  // later.
                  self.publishShareOutcome(result, photo);
              })
        .store(cancellables);
}

void ProfileDetailWorkerImp::publishShareOutcome(const Result<CreateShareLinkResponse>& result,
                                                 const std::optional<Photo>& photo)
{
    if (!result) {
        // Failures are published as values rather than thrown, after shareError rewrites the
        // hidden-profile refusal.
        shareIntentSubject_.send(std::unexpected(shareError(result.error())));
        return;
    }
    shareIntentSubject_.send(ProfileShareIntent(ShareOrigin::profileDetail, photo, *result, ShareSource::profile));
}

void ProfileDetailWorkerImp::updateUser(const std::string& shareLink)
{
    updateUser_(userID_, shareLink);
}

double ProfileDetailWorkerImp::statusBarHeight() const
{
    return getStatusBarSync_();
}

std::string describe(ProfileDetailWorkerImp::ProfileDetailError error)
{
    switch (error) {
    case ProfileDetailWorkerImp::ProfileDetailError::profileHidden:
        return "The profile is hidden from sharing";
    }
    // Reached only for a value outside the enumeration, since the switch returns for its one
    // enumerator.
    return "Unknown profile detail error";
}

} // namespace zeruv
