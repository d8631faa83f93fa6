#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "adapters/host_kit/profile_detail_host_services.h"
#include "experiences/data/current_user_experiences_series_data_manager.h"
#include "host/domain/series.h"
#include "host/result.h"
#include "host/storage/key_value_service.h"
#include "host/storage/user_defaults.h"
#include "host/storage/value_store.h"
#include "interests/data/current_user_profile_interests_data_manager.h"

namespace zeruv {

// The viewer's own data as the host application keeps it on the device: their interests in the
// user defaults, their series and its "show" flag in the signed-in user's key-value service, all
// in one value store. Safe to change from any thread; the series' data manager hears a change on
// the thread that makes it.
class ViewerStorage {
public:
    ViewerStorage(const std::shared_ptr<ValueStore>& store, std::string_view currentUserID);

    // Each writes the value, or removes it when none. The interests are the whole stored value: an
    // Interests object as JSON, or whatever else a host happens to have stored there.
    Result<void> setInterests(const std::optional<nlohmann::json>& interests);
    Result<void> setSeries(const std::optional<Series>& series);
    Result<void> setShowExperiences(std::optional<bool> show);

    // Data managers over these values, as the screen's host dependency hands them out.
    std::shared_ptr<CurrentUserProfileInterestsDataManager> makeInterestsDataManager() const;
    std::shared_ptr<CurrentUserExperiencesSeriesDataManager> makeSeriesDataManager() const;
    // Makes data managers over these values the viewer's data `services` serves.
    void serve(ProfileDetailHostServices& services) const;

private:
    const std::shared_ptr<UserDefaults> userDefaults_;
    const std::shared_ptr<KeyValueService> userValues_;
};

} // namespace zeruv
