/*
 * Stores the viewer's interests, series and show-experiences flag, and makes the data managers
 * that read them back. The interests go into the user defaults under a plain string key. The
 * series and the flag go through typed keys in a key-value service scoped to the current user, and
 * both services sit over the same value store. Each setter takes an optional and writes the value,
 * or removes the key when it holds none. serve() installs fresh managers into a
 * ProfileDetailHostServices.
 */
#include "adapters/host_kit/viewer_storage.h"

#include <string>

#include "experiences/data/current_user_experiences_series_data_manager_imp.h"
#include "host/domain/domain_json.h"
#include "host/storage/key_value_service_imp.h"
#include "host/storage/user_defaults_imp.h"
#include "interests/data/current_user_profile_interests_data_manager_imp.h"

namespace zeruv {

namespace {

// The same key is used for writing here and is handed to the interests data manager, so both sides
// agree on where the value lives.
const std::string interestsKey = "viewer.interests";
const KeyValueService::Key<Series> seriesKey{"experiences.series"};
const KeyValueService::Key<bool> showExperiencesKey{"experiences.showExperiences"};

// An empty optional becomes a removal, so setting none clears the key rather than storing an empty
// value. The Result of whichever call runs is returned unchanged.
template <class Value>
Result<void> write(KeyValueService& service, const KeyValueService::Key<Value>& key, const std::optional<Value>& value)
{
    return value ? service.set(key, *value) : service.remove(key);
}

} // namespace

// The key-value service keeps to the signed-in user's scope.
ViewerStorage::ViewerStorage(const std::shared_ptr<ValueStore>& store, std::string_view currentUserID)
    : userDefaults_(std::make_shared<UserDefaultsImp>(store)),
      userValues_(std::make_shared<KeyValueServiceImp>(store, currentUserID))
{}

Result<void> ViewerStorage::setInterests(const std::optional<nlohmann::json>& interests)
{
    // This does not go through write(), because the interests live in the user defaults under a
    // plain string key as raw JSON.
    return interests ? userDefaults_->setObject(interestsKey, *interests) : userDefaults_->removeObject(interestsKey);
}

Result<void> ViewerStorage::setSeries(const std::optional<Series>& series)
{
    return write(*userValues_, seriesKey, series);
}

Result<void> ViewerStorage::setShowExperiences(std::optional<bool> show)
{
    return write(*userValues_, showExperiencesKey, show);
}

std::shared_ptr<CurrentUserProfileInterestsDataManager> ViewerStorage::makeInterestsDataManager() const
{
    return std::make_shared<CurrentUserProfileInterestsDataManagerImp>(userDefaults_, interestsKey);
}

std::shared_ptr<CurrentUserExperiencesSeriesDataManager> ViewerStorage::makeSeriesDataManager() const
{
    // One manager gets both keys and reads the series and its show flag from the same user-scoped
    // service.
    return std::make_shared<CurrentUserExperiencesSeriesDataManagerImp>(userValues_, seriesKey, showExperiencesKey);
}

void ViewerStorage::serve(ProfileDetailHostServices& services) const
{
    // This replaces whatever managers the record held, including the ones its constructor made
    // over an empty store.
    services.currentUserProfileInterestsDataManager = makeInterestsDataManager();
    services.currentUserExperiencesSeriesDataManager = makeSeriesDataManager();
}

} // namespace zeruv
