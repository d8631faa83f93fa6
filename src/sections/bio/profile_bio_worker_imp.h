#pragma once

#include <memory>
#include <string>

#include "section_contract/data/observe_user_bio_action.h"
#include "section_contract/kit/section_worker.h"
#include "sections/bio/profile_bio_analytics.h"
#include "sections/bio/profile_bio_view_state.h"
#include "sections/bio/profile_bio_worker.h"

namespace zeruv {

// Follows the user's bio from the moment it is made until it is released, on whatever thread the
// data manager delivers: every result becomes a view state with that bio, starting with no bio. A
// failure counts as no bio, so an error takes a shown bio away.
class ProfileBioWorkerImp final : public SectionWorker<ProfileBioViewState>,
                                  public ProfileBioWorker,
                                  public std::enable_shared_from_this<ProfileBioWorkerImp> {
public:
    // Subscribes at once, hence a factory: the subscription holds the worker weakly.
    static std::shared_ptr<ProfileBioWorkerImp> make(std::shared_ptr<ProfileBioAnalytics> analytics,
                                                     ObserveUserBioAction observeUserBio, std::string userID);

private:
    ProfileBioWorkerImp(std::shared_ptr<ProfileBioAnalytics> analytics, ObserveUserBioAction observeUserBio,
                        std::string userID);

    void subscribe();

    const std::shared_ptr<ProfileBioAnalytics> analytics_;
    const ObserveUserBioAction observeUserBio_;
    const std::string userID_;
};

} // namespace zeruv
