#pragma once

#include <memory>
#include <string_view>

#include "cli/scenario/scenario.h"
#include "experiences/data/current_user_experiences_series_data_manager.h"
#include "host/result.h"
#include "host/storage/key_value_service.h"
#include "host/storage/user_defaults.h"
#include "host/storage/value_store.h"
#include "interests/data/current_user_profile_interests_data_manager.h"

namespace zeruv::cli {

// The viewer's own data as the host application keeps it on the device, in memory: their
// interests in the user defaults, their series and its "show" flag in the signed-in user's
// key-value service, under keys the host names. Safe to change from any thread; the series' data
// manager hears a change on the thread that makes it.
class ViewerStorage {
public:
    explicit ViewerStorage(std::string_view currentUserID);

    // Writes or removes what `change` names: the interests, then the series, then the flag. Stops
    // at the first write the store refuses.
    Result<void> apply(const ViewerChange& change);

    // Data managers over these values, as the screen's host dependency hands them out.
    std::shared_ptr<CurrentUserProfileInterestsDataManager> makeInterestsDataManager() const;
    std::shared_ptr<CurrentUserExperiencesSeriesDataManager> makeSeriesDataManager() const;

private:
    ViewerStorage(const std::shared_ptr<ValueStore>& store, std::string_view currentUserID);

    const std::shared_ptr<UserDefaults> userDefaults_;
    const std::shared_ptr<KeyValueService> userValues_;
};

} // namespace zeruv::cli
