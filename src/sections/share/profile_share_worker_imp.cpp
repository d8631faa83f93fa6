#include "sections/share/profile_share_worker_imp.h"

#include <utility>

#include "foundations/streams/assign.h"
#include "foundations/streams/filter_nil.h"
#include "foundations/streams/map.h"
#include "foundations/streams/receive_on.h"
#include "foundations/streams/remove_duplicates.h"

namespace zeruv {

namespace {

std::optional<ProfileShareUser> profileShareUser(const Result<std::optional<ProfileShareUser>>& result)
{
    return result ? *result : std::nullopt;
}

} // namespace

ProfileShareWorkerImp::ProfileShareWorkerImp(std::shared_ptr<ProfileShareAnalytics> analytics,
                                             ProfileShareIntent intent,
                                             GetProfileShareCurrentUserAction currentUserAction,
                                             GetProfileShareUserAction profileShareUserAction,
                                             AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher,
                                             std::shared_ptr<MainQueue> mainQueue)
    : analytics_(std::move(analytics)), intent_(std::move(intent)), currentUserAction_(std::move(currentUserAction)),
      profileShareUserAction_(std::move(profileShareUserAction)),
      profileDetailUserPublisher_(std::move(profileDetailUserPublisher)), mainQueue_(std::move(mainQueue))
{}

void ProfileShareWorkerImp::trackShare(const ProfileShareOutcome& outcome)
{
    analytics_->trackShare(intent_, outcome, profileShareCurrentUser_, profileShareUser_);
}

void ProfileShareWorkerImp::didStart()
{
    followShownUser();
    followCurrentUser();
}

void ProfileShareWorkerImp::willStop()
{
    profileShareUserLookup_.cancel();
}

void ProfileShareWorkerImp::followShownUser()
{
    profileDetailUserPublisher_.filterNil()
        .map([](const ProfileDetailUser& user) { return user.userID; })
        .removeDuplicates()
        .receiveOn(mainQueue_)
        .sink(weak_from_this(),
              [](ProfileShareWorkerImp& worker, const std::string& userID) { worker.lookUpProfileShareUser(userID); })
        .store(cancellables);
}

void ProfileShareWorkerImp::lookUpProfileShareUser(const std::string& userID)
{
    // Data managers deliver on any thread and the share is reported on the main thread, so the
    // record is kept there. The previous user's lookup ends here, on that same thread, so an
    // answer about them already on its way to the main queue is dropped as well.
    profileShareUserLookup_ = profileShareUserAction_(userID)
                                  .map(profileShareUser)
                                  .receiveOn(mainQueue_)
                                  .assign(&ProfileShareWorkerImp::profileShareUser_, weak_from_this());
}

void ProfileShareWorkerImp::followCurrentUser()
{
    // Kept on the main thread, where the share is reported, whatever thread the host delivers on.
    currentUserAction_()
        .receiveOn(mainQueue_)
        .assign(&ProfileShareWorkerImp::profileShareCurrentUser_, weak_from_this())
        .store(cancellables);
}

} // namespace zeruv
