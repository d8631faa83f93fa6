/*
 * Keeps the viewer's data in memory, with one shared ValueStore behind both a UserDefaults holding
 * the interests and a user-scoped KeyValueService holding the series and its show flag. apply
 * writes a ViewerChange through those two objects. The make functions hand out data managers bound
 * to the same objects and keys, so what apply writes is what those managers read.
 */
#include "cli/host/viewer_storage.h"

#include <string>

#include "experiences/data/current_user_experiences_series_data_manager_imp.h"
#include "host/domain/domain_json.h"
#include "host/storage/in_memory_value_store.h"
#include "host/storage/key_value_service_imp.h"
#include "host/storage/user_defaults_imp.h"
#include "interests/data/current_user_profile_interests_data_manager_imp.h"

namespace zeruv::cli {

namespace {

// These keys are shared by apply and the data managers; changing the key on one side only would
// leave the managers reading a key that nothing writes.
const std::string interestsKey = "viewer.interests";
const KeyValueService::Key<Series> seriesKey{"experiences.series"};
const KeyValueService::Key<bool> showExperiencesKey{"experiences.showExperiences"};

// An absent change is skipped. A present change with no value removes the key, and one with a
// value sets it, so a series change whose value is nullopt deletes the stored series.
template <class Value>
Result<void> write(KeyValueService& service, const KeyValueService::Key<Value>& key,
                   const std::optional<StoredChange<Value>>& change)
{
    if (!change) return {};
    return change->value ? service.set(key, *change->value) : service.remove(key);
}

} // namespace

// One store holds both, as on a device; the key-value service keeps to the signed-in user's scope.
ViewerStorage::ViewerStorage(std::string_view currentUserID)
    : ViewerStorage(std::make_shared<InMemoryValueStore>(), currentUserID)
{}

ViewerStorage::ViewerStorage(const std::shared_ptr<ValueStore>& store, std::string_view currentUserID)
    : userDefaults_(std::make_shared<UserDefaultsImp>(store)),
      userValues_(std::make_shared<KeyValueServiceImp>(store, currentUserID))
{}

Result<void> ViewerStorage::apply(const ViewerChange& change)
{
    // Interests go through UserDefaults under a plain string key rather than the typed helper,
    // because they are kept outside the key-value service.
    if (const auto& interests = change.interests) {
        const auto written = interests->value ? userDefaults_->setObject(interestsKey, *interests->value)
                                              : userDefaults_->removeObject(interestsKey);
        if (!written) return written;
    }
    // A failed series write returns here, so the show flag is left untouched.
    if (auto written = write(*userValues_, seriesKey, change.series); !written) return written;
    return write(*userValues_, showExperiencesKey, change.showExperiences);
}

std::shared_ptr<CurrentUserProfileInterestsDataManager> ViewerStorage::makeInterestsDataManager() const
{
    return std::make_shared<CurrentUserProfileInterestsDataManagerImp>(userDefaults_, interestsKey);
}

std::shared_ptr<CurrentUserExperiencesSeriesDataManager> ViewerStorage::makeSeriesDataManager() const
{
    // The series manager gets both keys so it reads the series and its show flag from the same
    // user-scoped service.
    return std::make_shared<CurrentUserExperiencesSeriesDataManagerImp>(userValues_, seriesKey, showExperiencesKey);
}

} // namespace zeruv::cli
