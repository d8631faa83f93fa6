/*
 * Builds the bio worker and ties its view states to the user's bio stream. make first puts the
 * worker in a shared_ptr and only then subscribes, because weak_from_this is empty until such an
 * owner exists.
 */
#include "sections/bio/profile_bio_worker_imp.h"

#include <utility>

#include "foundations/streams/map.h"

namespace zeruv {

std::shared_ptr<ProfileBioWorkerImp> ProfileBioWorkerImp::make(std::shared_ptr<ProfileBioAnalytics> analytics,
                                                               ObserveUserBioAction observeUserBio, std::string userID)
{
    // Uses new because the constructor is private and out of reach of std::make_shared.
    std::shared_ptr<ProfileBioWorkerImp> worker(
        new ProfileBioWorkerImp(std::move(analytics), std::move(observeUserBio), std::move(userID)));
    worker->subscribe();
    return worker;
}

ProfileBioWorkerImp::ProfileBioWorkerImp(std::shared_ptr<ProfileBioAnalytics> analytics,
                                         ObserveUserBioAction observeUserBio, std::string userID)
    : SectionWorker(ProfileBioViewState{}), analytics_(std::move(analytics)),
      observeUserBio_(std::move(observeUserBio)), userID_(std::move(userID))
{}

void ProfileBioWorkerImp::subscribe()
{
    // A failed result becomes no bio, so an error that follows a shown bio hides it again.
    const auto bios = observeUserBio_(userID_).map([](const Result<std::optional<std::string>>& result) {
        return result ? *result : std::optional<std::string>();
    });
    // The sink holds the worker weakly, so the subscription does not keep the worker alive.
    followData(bios, weak_from_this(), [](ProfileBioWorkerImp& worker, const std::optional<std::string>& bio) {
        worker.sendViewState(ProfileBioViewState{bio});
    });
}

} // namespace zeruv
